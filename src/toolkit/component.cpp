/*
 * Links components to owners: construction enters a component in its owner's list, destruction
 * deletes what it owns and takes it off that list.
 */
#include "component.h"

#include <algorithm>

namespace tk {

TComponent::TComponent(TComponent* owner, String name) : owner_(owner), name_(std::move(name)) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// Each delete shortens the list, because the deleted component's destructor removes it there.
void TComponent::DestroyComponents() {
    while (!components_.empty()) delete components_.back();
}

TComponent* TComponent::FindComponent(const String& name) const {
    for (TComponent* c : components_)
        if (c->Name() == name) return c;
    return nullptr;
}

}  // namespace tk

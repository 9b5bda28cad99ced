// Components with a name and an owner that lists them in creation order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

// Texts are 8-bit strings in the Windows-1252 code page.
using String = std::string;

class TComponent;
using TNotifyEvent = std::function<void(TComponent* sender)>;

class TComponent {
public:
    TComponent(TComponent* owner, String name);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    const String& Name() const { return name_; }
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    TComponent* FindComponent(const String& name) const;

protected:
    // Frees the owned components, last created first.
    void DestroyComponents();

private:
    TComponent* owner_;
    String name_;
    std::vector<TComponent*> components_;
};

}  // namespace tk

/*
 * Records each accepted navigation in order, or throws the preset refusal and records nothing.
 */
#include "memory_browser.h"

#include "core/errors.h"

namespace tk {

void MemoryBrowser::Navigate(TWebBrowser& browser, const std::wstring& address) {
    if (Refusal) throw core::Exception(*Refusal);
    Navigations.push_back({browser.Name(), address});
}

}  // namespace tk

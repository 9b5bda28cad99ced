// In-memory browser for native tests: navigation requests are recorded,
// and a test can have the browser refuse them.
#pragma once

#include "toolkit/web_browser.h"

#include <optional>
#include <vector>

namespace tk {

class MemoryBrowser : public IWebBrowsing {
public:
    void Navigate(TWebBrowser& browser, const std::wstring& address) override;

    struct Navigation {
        String Browser;  // component name
        std::wstring Address;
        bool operator==(const Navigation& o) const { return Browser == o.Browser && Address == o.Address; }
    };
    std::vector<Navigation> Navigations;
    // When set, every request is refused with this error text.
    std::optional<String> Refusal;
};

}  // namespace tk

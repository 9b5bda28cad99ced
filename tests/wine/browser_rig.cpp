/*
 * Connects a test to the browser behind a window: a window property gives the IWebBrowser2, and
 * its DWebBrowserEvents2 connection point takes a listener that records addresses about to be
 * visited. BrowserWatch connects and disconnects on the window's thread through OnWindowThread,
 * while a mutex guards the addresses that the test's thread collects. Navigations waits for them,
 * empties the record and evens out their form. ReportProgress goes the other way, calling a sink
 * as the browser would.
 */
#include "browser_rig.h"

#include "driver.h"

#include <exdispid.h>
#include <ocidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cwctype>

namespace wt {

namespace {

// The caller owns the reference returned. It is nullptr when the browser offers no connection
// points or none for these events.
IConnectionPoint* BrowserEvents(IWebBrowser2* browser) {
    IConnectionPointContainer* points = nullptr;
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)))) {
        points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point);
        points->Release();
    }
    return point;
}

// A navigation address as a path when it names a local file.
std::wstring AsPath(const std::wstring& address) {
    if (address.rfind(L"file:", 0) != 0) return address;
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    return SUCCEEDED(PathCreateFromUrlW(address.c_str(), path, &size, 0)) ? std::wstring(path) : address;
}

}  // namespace

IWebBrowser2* HostedBrowser(HWND control) {
    return control ? static_cast<IWebBrowser2*>(GetPropW(control, L"WebBrowser")) : nullptr;
}

HRESULT NavigationRecord::QueryInterface(REFIID iid, void** out) {
    *out = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2 ? this : nullptr;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT NavigationRecord::GetTypeInfoCount(UINT* n) {
    *n = 0;
    return S_OK;
}

HRESULT NavigationRecord::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*, UINT*) {
    // BeforeNavigate2's seven arguments come last first: the address is rgvarg[5].
    if (id != DISPID_BEFORENAVIGATE2 || !p || p->cArgs != 7) return S_OK;
    VARIANT* url = &p->rgvarg[5];
    // The address can come as a VARIANT that points to another VARIANT; one step through the
    // reference reaches the string.
    if (V_VT(url) == (VT_BYREF | VT_VARIANT)) url = V_VARIANTREF(url);
    if (V_VT(url) == VT_BSTR) {
        std::lock_guard<std::mutex> lock(mutex_);
        addresses_.emplace_back(V_BSTR(url), SysStringLen(V_BSTR(url)));
    }
    return S_OK;
}

std::vector<std::wstring> NavigationRecord::Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::wstring> taken;
    taken.swap(addresses_);
    return taken;
}

bool NavigationRecord::Empty() {
    std::lock_guard<std::mutex> lock(mutex_);
    return addresses_.empty();
}

BrowserWatch::BrowserWatch(HWND control) : window_(control) {
    OnWindowThread(window_, [&] {
        IWebBrowser2* browser = HostedBrowser(control);
        if (!browser || !(point_ = BrowserEvents(browser))) return;
        point_->Advise(&record_, &cookie_);
        // Whether the enumerator hands its pointers with a reference
        // shows on our own listener's count.
        const LONG before = record_.Refs();
        std::vector<IUnknown*> listeners;
        IEnumConnections* connections = nullptr;
        if (SUCCEEDED(point_->EnumConnections(&connections))) {
            CONNECTDATA data;
            ULONG got = 0;
            while (connections->Next(1, &data, &got) == S_OK && got == 1) listeners.push_back(data.pUnk);
            connections->Release();
        }
        // Advise took its references before the first count, so a rise since then comes from the
        // pointers now held in the list.
        const bool referenced = record_.Refs() > before;
        for (IUnknown* listener : listeners) {
            // A listener that is not our record is taken for the window's sink. QueryInterface
            // gives sink_ a reference of its own, so the Release below does not end it.
            if (listener != static_cast<IUnknown*>(&record_))
                listener->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink_));
            if (referenced) listener->Release();
        }
    });
}

BrowserWatch::~BrowserWatch() {
    OnWindowThread(window_, [&] {
        if (!point_) return;
        point_->Unadvise(cookie_);
        point_->Release();
    });
}

std::vector<std::wstring> BrowserWatch::Navigations(const std::function<void()>& letRun) {
    // Waits at most 40 rounds of 50 ms, about two seconds, for a first address. The further letRun
    // lets closely following ones arrive before the record is emptied.
    for (int i = 0; i < 40 && record_.Empty(); ++i) {
        letRun();
        Sleep(50);
    }
    letRun();
    std::vector<std::wstring> seen;
    for (const std::wstring& address : record_.Take()) seen.push_back(Lower(AsPath(address)));
    return seen;
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

HRESULT ReportProgress(IDispatch* sink, LONG progress, LONG progressMax, EXCEPINFO* error) {
    // Dispatch arguments run last first: for a progress of 40 out of 200, args[0] holds 200 and
    // args[1] holds 40.
    VARIANT args[2];
    VariantInit(&args[0]);
    VariantInit(&args[1]);
    V_VT(&args[0]) = VT_I4;
    V_I4(&args[0]) = progressMax;
    V_VT(&args[1]) = VT_I4;
    V_I4(&args[1]) = progress;
    DISPPARAMS params{args, nullptr, 2, 0};
    return sink->Invoke(DISPID_PROGRESSCHANGE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                        error, nullptr);
}

}  // namespace wt

// The tests' rig around the browser that a TWebBrowser's window hosts: the
// browser itself, a listener of the test's own on its events, the window's
// own event sink found among the listeners, and progress reports made to
// that sink. The browser's objects are used on the window's thread only.
#pragma once

#include <windows.h>

#include <exdisp.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace wt {

// The browser hosted in the window of a TWebBrowser, or nullptr.
IWebBrowser2* HostedBrowser(HWND control);

// The test's own listener on the browser's events: the address of each
// navigation as the browser reports it before going there.
class NavigationRecord : public IDispatch {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&refs_)); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

    LONG Refs() const { return refs_; }
    // The addresses reported since the last call.
    std::vector<std::wstring> Take();
    bool Empty();

private:
    LONG refs_ = 1;
    std::mutex mutex_;
    std::vector<std::wstring> addresses_;
};

// Listens to the browser hosted in a TWebBrowser's window while it lives,
// and finds the control's own sink among the browser's listeners.
class BrowserWatch {
public:
    explicit BrowserWatch(HWND control);
    ~BrowserWatch();
    BrowserWatch(const BrowserWatch&) = delete;
    BrowserWatch& operator=(const BrowserWatch&) = delete;

    bool Connected() const { return point_ && cookie_; }
    // The window's sink, with a reference of ours until Release.
    IDispatch* Sink() const { return sink_; }
    // The navigations reported since the last look, local files as full
    // paths, in lower case. The browser may report a little later: the
    // window's thread is let run while the first is waited for.
    std::vector<std::wstring> Navigations(const std::function<void()>& letRun);

private:
    HWND window_;
    NavigationRecord record_;
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
    IDispatch* sink_ = nullptr;
};

std::wstring Lower(std::wstring text);

// A progress report of the browser's, made to the window's sink.
HRESULT ReportProgress(IDispatch* sink, LONG progress, LONG progressMax, EXCEPINFO* error = nullptr);

}  // namespace wt

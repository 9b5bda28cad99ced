// The WebBrowser control in an OLE container of our own: one owner object
// carries the client site, the in-place site, the frame, the ambient
// properties and the event sink, each a small nested class that forwards
// its reference count to the owner. No C++ exception leaves a COM method.
#include "web_browser_host.h"

#include "core/errors.h"

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmdid.h>
#include <ocidl.h>
#include <oleauto.h>
#include <olectl.h>
#include <shlwapi.h>
#include <wininet.h>

#include <cstdio>

namespace tk::win32 {

namespace {

// Window property that holds the IWebBrowser2 pointer from a successful Open until Close. It adds
// no reference of its own, so a reader that keeps the pointer longer must take one.
const wchar_t kBrowserProp[] = L"WebBrowser";

}  // namespace

// Gives the system's message for a code without its trailing line end, or the code itself in eight
// hex digits when there is none: E_FAIL without a message would read "Erreur OLE 80004005". The
// result is therefore not empty.
String ResultText(HRESULT hr) {
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the text argument is the address of our pointer, and the
    // system's buffer must go back through LocalFree. On failure the pointer stays null, which
    // LocalFree accepts. Inserts are ignored because no arguments are passed for them.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    String message = text ? Narrow(text) : String();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\r' || message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    if (message.empty()) {
        char code[32];
        std::snprintf(code, sizeof code, "Erreur OLE %08lX", static_cast<unsigned long>(hr));
        message = code;
    }
    return message;
}

namespace {

// The browser takes a local path better as a file URL: a path without a
// drive ("\Document.htm") or with "#" or "%" in it would be misread.
std::wstring BrowserAddress(const std::wstring& address) {
    // Each way this can fail hands back the address as it came, leaving the browser to make what
    // it can of it.
    if (address.empty() || PathIsURLW(address.c_str())) return address;
    // The first call answers the size with the terminating null, the second the length without it:
    // for "C:\a.htm" that is 9, then 8, so the resize drops the null.
    const DWORD size = GetFullPathNameW(address.c_str(), 0, nullptr, nullptr);
    if (size == 0) return address;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(address.c_str(), size, full.data(), nullptr));
    std::wstring url(INTERNET_MAX_URL_LENGTH, L'\0');
    // Goes in as the room in the buffer and comes back as the length of the URL, without its null.
    DWORD length = static_cast<DWORD>(url.size());
    if (FAILED(UrlCreateFromPathW(full.c_str(), url.data(), &length, 0))) return address;
    url.resize(length);
    return url;
}

RECT ClientRectOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return r;
}

}  // namespace

// The container's COM object. The peer holds one reference and the browser
// the others it takes; the object goes with the last one.
class BrowserSite {
public:
    // Takes no action on the window yet; the browser is made in Open, once the peer holds this
    // object.
    BrowserSite(HWND window, TWebBrowser& control) : window_(window), control_(&control) {}
    BrowserSite(const BrowserSite&) = delete;
    BrowserSite& operator=(const BrowserSite&) = delete;

    ULONG AddRef() { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG Release() {
        // The count is kept in a local because refs_ no longer exists after the delete.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }
    // One identity for the sites and the frame; the sink is an object of its own.
    HRESULT QueryInterface(REFIID iid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IUnknown is answered with the client site's pointer every time, since COM tells whether
        // two interfaces belong to one object by comparing that pointer. Each cast picks the part
        // whose method table matches the interface asked for.
        if (iid == IID_IUnknown || iid == IID_IOleClientSite)
            *out = static_cast<IOleClientSite*>(&clientSite_);
        else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
            *out = static_cast<IOleInPlaceSite*>(&inPlaceSite_);
        else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
            *out = static_cast<IOleInPlaceFrame*>(&frame_);
        else if (iid == IID_IDispatch)
            *out = static_cast<IDispatch*>(&ambient_);
        else
            return E_NOINTERFACE;
        // This reference belongs to the caller, who gives it back through whichever part it
        // received.
        AddRef();
        return S_OK;
    }

    // Creates the browser, activates it in place at the window's size and
    // connects the sink; a failure is kept and given to every navigation.
    // Without OLE on the thread (one of the multithreaded apartment answers
    // RPC_E_CHANGED_MODE) the browser, an apartment-threaded object, is not
    // asked for: from such a thread its creation may never return.
    void Open(HRESULT ole) {
        // A creation that fails halfway leaves the pointers it had already obtained in the
        // members; Close releases them.
        openResult_ = FAILED(ole) ? ole : CreateBrowser();
        if (FAILED(openResult_)) return;
        SetPropW(window_, kBrowserProp, browser_);
    }

    // Undoes Open in an order that tolerates calls from the browser on the way. It runs on
    // WM_DESTROY and again from the peer's destructor, and the second call finds control_ null and
    // returns.
    void Close() {
        if (!control_) return;  // closed already
        RemovePropW(window_, kBrowserProp);
        // Cleared before anything is released, so that a progress event arriving during the rest
        // is refused instead of reaching the control.
        control_ = nullptr;
        if (point_) {
            point_->Unadvise(cookie_);
            point_->Release();
            point_ = nullptr;
        }
        if (browser_) {
            browser_->Release();
            browser_ = nullptr;
        }
        // Gone before the object is closed, so Resize and OnPosRectChange do nothing if they are
        // called while it closes.
        if (inPlace_) {
            inPlace_->Release();
            inPlace_ = nullptr;
        }
        if (object_) {
            object_->Close(OLECLOSE_NOSAVE);
            // Makes the browser drop its references to the client site. They count on this object,
            // which could not reach zero while they were held.
            object_->SetClientSite(nullptr);
            object_->Release();
            object_ = nullptr;
        }
    }

    void Resize() {
        // Without an activated browser there is nothing to place, as after a failed Open or after
        // Close.
        if (!inPlace_) return;
        const RECT r = ClientRectOf(window_);
        // Position and clip are the same rectangle, in client coordinates of our window, so the
        // browser fills it.
        inPlace_->SetObjectRects(&r, &r);
    }

    HRESULT Navigate(const std::wstring& address) {
        if (FAILED(openResult_)) return openResult_;
        BSTR url = SysAllocStringLen(address.data(), static_cast<UINT>(address.size()));
        if (!url) return E_OUTOFMEMORY;
        // One empty variant serves for flags, target frame, post data and headers: all four are
        // left at their defaults.
        VARIANT empty;
        VariantInit(&empty);
        const HRESULT hr = browser_->Navigate(url, &empty, &empty, &empty, &empty);
        // The string stays ours after the call, whatever its result.
        SysFreeString(url);
        return hr;
    }

private:
    // Private, so that the object can end only through Release; it can be neither a local variable
    // nor deleted from outside.
    ~BrowserSite() = default;

    // Each step needs the one before, and the first failure ends the sequence with its code.
    // Nothing is rolled back here.
    HRESULT CreateBrowser() {
        HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                      reinterpret_cast<void**>(&object_));
        if (FAILED(hr)) return hr;
        // The site comes before the activation, during which the browser asks it for its window,
        // frame and rectangles.
        if (FAILED(hr = object_->SetClientSite(&clientSite_))) return hr;
        OleSetContainedObject(object_, TRUE);
        RECT r = ClientRectOf(window_);
        // The browser calls back into the sites before this returns. inPlace_ is still null then,
        // so OnPosRectChange merely acknowledges a request made at this stage.
        if (FAILED(hr = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &clientSite_, 0, window_, &r))) return hr;
        if (FAILED(hr = object_->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace_))))
            return hr;
        if (FAILED(hr = object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_)))) return hr;
        // No dialog of its own: script errors and the like stay inside.
        browser_->put_Silent(VARIANT_TRUE);
        IConnectionPointContainer* points = nullptr;
        if (FAILED(hr = object_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points))))
            return hr;
        hr = points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point_);
        // The container interface was needed just for the lookup; point_ holds a reference of its
        // own.
        points->Release();
        if (FAILED(hr)) return hr;
        // The connection point asks the sink for its interface through EventsBase::QueryInterface.
        // The cookie it returns is what Close needs to disconnect.
        return point_->Advise(static_cast<IDispatch*>(&events_), &cookie_);
    }

    // IUnknown of a part, forwarded to the owner.
    template <class Interface>
    class Part : public Interface {
    public:
        // The parts are members of the owner, so this reference lasts as long as they do.
        explicit Part(BrowserSite& owner) : owner_(owner) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            return owner_.QueryInterface(iid, out);
        }
        // A reference to one part keeps the whole site alive, since no part has a count of its
        // own.
        ULONG STDMETHODCALLTYPE AddRef() override { return owner_.AddRef(); }
        ULONG STDMETHODCALLTYPE Release() override { return owner_.Release(); }

    protected:
        BrowserSite& owner_;
    };

    class ClientSite : public Part<IOleClientSite> {
    public:
        using Part::Part;
        HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
        // The site has no moniker to offer; the output is still cleared so that the caller is not
        // left with a stray pointer.
        HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** out) override {
            if (out) *out = nullptr;
            return E_NOTIMPL;
        }
        // Tells the browser that it is not inside a document with other embedded objects to list.
        HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** out) override {
            if (out) *out = nullptr;
            return E_NOINTERFACE;
        }
        HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    };

    class InPlaceSite : public Part<IOleInPlaceSite> {
    public:
        using Part::Part;
        HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
            if (!out) return E_POINTER;
            *out = owner_.window_;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        // Consent to in-place activation; a refusal here would make the DoVerb in CreateBrowser
        // fail.
        HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                                   RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override {
            if (!frame || !document || !position || !clip || !info) return E_POINTER;
            *frame = &owner_.frame_;
            // The frame pointer is handed out with a reference, which the browser releases. The
            // null document below it means that the frame window is the document window as well.
            owner_.AddRef();
            *document = nullptr;
            *position = *clip = ClientRectOf(owner_.window_);
            info->fMDIApp = FALSE;
            // The frame is the top-level window, while GetWindow above answers the control's own
            // window, the parent for the browser's.
            info->hwndFrame = GetAncestor(owner_.window_, GA_ROOT);
            info->haccel = nullptr;
            info->cAccelEntries = 0;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
        HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
        // The browser proposes a new rectangle, and it takes effect when the container confirms it
        // with SetObjectRects. It is granted as asked.
        HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT r) override {
            if (!r) return E_POINTER;
            if (owner_.inPlace_) owner_.inPlace_->SetObjectRects(r, r);
            return S_OK;
        }
    };

    // The window has no menus, tool space or status bar to offer.
    class Frame : public Part<IOleInPlaceFrame> {
    public:
        using Part::Part;
        HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
            if (!out) return E_POINTER;
            *out = GetAncestor(owner_.window_, GA_ROOT);
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        // Refusing border space makes the browser do without toolbars around the frame.
        HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
        HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
        HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
        HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
        // S_FALSE says that the key was not used here, so the browser carries on with it.
        HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
    };

    // IDispatch without type information, shared by the ambient properties
    // and the sink.
    template <class Base>
    class Dispatch : public Base {
    public:
        using Base::Base;
        // Zero means no type information: callers have to use the fixed dispatch ids that Invoke
        // knows.
        HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
            if (!count) return E_POINTER;
            *count = 0;
            return S_OK;
        }
        HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** out) override {
            if (out) *out = nullptr;
            return E_NOTIMPL;
        }
        HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
            return E_NOTIMPL;
        }
    };

    // Ambient properties asked of the client site: a silent browser that
    // loads the pictures.
    class Ambient : public Dispatch<Part<IDispatch>> {
    public:
        using Dispatch::Dispatch;
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                         UINT*) override {
            if (!result) return E_POINTER;
            switch (id) {
            case DISPID_AMBIENT_DLCONTROL:
                V_VT(result) = VT_I4;
                // Once the container answers this property, pictures, videos and sounds are loaded
                // just when their bits are set, so leaving one out would switch that kind off.
                V_I4(result) = DLCTL_SILENT | DLCTL_DLIMAGES | DLCTL_VIDEOS | DLCTL_BGSOUNDS;
                return S_OK;
            case DISPID_AMBIENT_USERMODE:
                V_VT(result) = VT_BOOL;
                // User mode means that the page is being used, not designed.
                V_BOOL(result) = VARIANT_TRUE;
                return S_OK;
            // For other properties this answer leaves the browser to its own defaults.
            default: return DISP_E_MEMBERNOTFOUND;
            }
        }
    };

    // DWebBrowserEvents2: its own identity, the owner's reference count.
    class EventsBase : public Part<IDispatch> {
    public:
        using Part::Part;
        // Replaces the forwarding of Part: the owner answers IDispatch with the ambient
        // properties, so events connected through it would end up there instead of in the sink.
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
            if (!out) return E_POINTER;
            *out = nullptr;
            if (iid != IID_IUnknown && iid != IID_IDispatch && iid != DIID_DWebBrowserEvents2) return E_NOINTERFACE;
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
    };

    class Events : public Dispatch<EventsBase> {
    public:
        using Dispatch::Dispatch;
        HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                         EXCEPINFO* error, UINT* badArgument) override {
            // Progress is the one event used; the others are declined.
            if (id != DISPID_PROGRESSCHANGE) return DISP_E_MEMBERNOTFOUND;
            // The browser may hold the sink beyond Close, when the control may no longer exist.
            if (!owner_.control_) return E_UNEXPECTED;
            if (!params || params->cArgs != 2 || !params->rgvarg) return DISP_E_BADPARAMCOUNT;
            // The arguments come last first: ProgressMax, then Progress.
            LONG values[2] = {};
            for (UINT i = 0; i < 2; ++i) {
                VARIANT v;
                VariantInit(&v);
                // Converts other numeric types, and references to them, to a LONG. The result owns
                // no memory, so v needs no VariantClear. On failure the caller learns the index of
                // the argument at fault.
                if (FAILED(VariantChangeType(&v, &params->rgvarg[i], 0, VT_I4))) {
                    if (badArgument) *badArgument = i;
                    return DISP_E_TYPEMISMATCH;
                }
                values[i] = V_I4(&v);
            }
            try {
                // For 300 of 1000 the browser sends rgvarg[0] = 1000 and rgvarg[1] = 300, so the
                // swapped indexes here pass (300, 1000).
                owner_.control_->BrowserProgressChange(values[1], values[0]);
                return S_OK;
            } catch (const std::exception& e) {
                return Failed(error, e.what());
            } catch (...) {
                return Failed(error, "Exception inconnue");
            }
        }

    private:
        // Turns a C++ exception into the form a dispatch caller expects: DISP_E_EXCEPTION, with
        // the details in EXCEPINFO if the caller supplied one. The caller then frees the
        // description.
        static HRESULT Failed(EXCEPINFO* error, const char* message) noexcept {
            if (error) {
                *error = EXCEPINFO{};
                error->scode = E_FAIL;
                // The count includes the terminating null: "abc" gives 4, so 3 characters are
                // allocated. The second conversion may still write all 4, because
                // SysAllocStringLen adds room for the null. A failed conversion gives 0 and an
                // empty description.
                const int n = MultiByteToWideChar(1252, 0, message, -1, nullptr, 0);
                error->bstrDescription = SysAllocStringLen(nullptr, n > 0 ? static_cast<UINT>(n - 1) : 0);
                if (error->bstrDescription && n > 1)
                    MultiByteToWideChar(1252, 0, message, -1, error->bstrDescription, n);
            }
            return DISP_E_EXCEPTION;
        }
    };

    // Starts at one for the peer, whose destructor gives that reference back.
    LONG refs_ = 1;
    HWND window_;
    TWebBrowser* control_;  // nullptr once closed
    // Answers a navigation tried before Open has run.
    HRESULT openResult_ = E_UNEXPECTED;
    // This pointer and the three below each own one reference, released in Close.
    IOleObject* object_ = nullptr;
    IOleInPlaceObject* inPlace_ = nullptr;
    IWebBrowser2* browser_ = nullptr;
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
    ClientSite clientSite_{*this};
    InPlaceSite inPlaceSite_{*this};
    Frame frame_{*this};
    Ambient ambient_{*this};
    Events events_{*this};
};

// The result is kept because it decides both whether the browser is created and whether OLE must
// be closed again.
OleScope::OleScope() : result_(OleInitialize(nullptr)) {}

OleScope::~OleScope() {
    // S_FALSE, for a thread where OLE was already running, also counts as success and needs its
    // matching OleUninitialize. A failed call must not be matched, or it would undo someone else's
    // initialization.
    if (SUCCEEDED(result_)) OleUninitialize();
}

WebBrowserPeer::WebBrowserPeer(TWebBrowser& browser)
    : WindowPeer(browser, CreateChild(browser, OwnClass(L"TWebBrowser"), WS_CLIPCHILDREN)),
      site_(new BrowserSite(Window(), browser)) {
    // Does not throw on failure: the peer stands with an empty window, and the error comes out at
    // the first Navigate.
    site_->Open(ole_.Result());
}

WebBrowserPeer::~WebBrowserPeer() {
    // Close comes before Release, since the browser may keep the site alive after the peer; by
    // then it no longer points to the control.
    site_->Close();
    site_->Release();
}

bool WebBrowserPeer::OnMessage(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    // The browser lets go of its windows, children of ours, while they stand.
    if (msg == WM_DESTROY) site_->Close();
    // WM_DESTROY also leaves here as not handled, so its usual processing goes on after the site
    // has closed.
    if (msg != WM_SIZE) return false;
    site_->Resize();
    result = 0;
    return true;
}

// Reports every failure as an exception with a readable text, including an error kept since Open.
void WebBrowserPeer::Navigate(const std::wstring& address) {
    const HRESULT hr = site_->Navigate(BrowserAddress(address));
    if (FAILED(hr)) throw core::Exception(ResultText(hr));
}

}  // namespace tk::win32

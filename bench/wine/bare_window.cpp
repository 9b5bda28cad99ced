// The bare program the window is timed against: plain Win32 doing the
// system work of the plug-in's window and nothing of its own, driven round
// by round by the timing host through its standard input.
//   bare_window LIBRARY SHEETFOLDER PAGEFILE
// First comes the window as the timing host recorded it (see ReadLayout),
// then one command a line, each answered with one line:
//   window   the window opened until idle, then closed -> "open MS close MS"
//   plain N  a top-level window with N plain STATIC children, the same way
//   pages    the window opened, its browser page shown -> "ready"; then
//            page (the "Carte" button pressed until idle) -> "page MS",
//            and end -> the window closed as above
// The program's manifest asks for the common controls the library's asks
// for. The window is rebuilt as it was recorded: the same classes, styles,
// places, texts and fonts; the sheet buttons' glyphs and the icons loaded
// from the library's resources and the banner decoded from them; the list
// items, tabs and tooltips; the shell's folders listed for the folder tree
// and the folder list; the browser created and activated in place; the
// registry values the window reads. The tile page is its file tests,
// deletion, one write of the page's bytes and the browser's navigation.
#include "idle_probe.h"

#include <commctrl.h>
#include <exdisp.h>
#include <exdispid.h>
#include <mshtmdid.h>
#include <olectl.h>
#include <ocidl.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <wininet.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// UTF-16 never needs more units than UTF-8 has bytes, so a buffer of text.size() is large enough
// for one call, and the second resize trims it to the units written. An accented letter of two
// bytes gives one unit. For an empty text the call returns 0 and the result is empty.
std::wstring FromUtf8(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

// Fields of a recorded line, tab-separated; \t, \r, \n and \\ escaped.
std::vector<std::wstring> Fields(const std::string& line) {
    // Starts with one empty field, so back() is valid at once and an empty line still yields f[0],
    // which ReadLayout reads without a check.
    std::vector<std::wstring> fields(1);
    std::string field;
    auto end = [&] {
        fields.back() = FromUtf8(field);
        field.clear();
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            end();
            fields.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            // An escaped letter other than t, r or n stands for itself, which is how a doubled
            // backslash becomes one. A lone backslash at the very end of the line has nothing
            // after it and is kept as it is. An escaped tab lands inside the field and does not
            // split it.
            const char c = line[++i];
            field += c == 't' ? '\t' : c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        } else {
            field += line[i];
        }
    }
    end();
    return fields;
}

// One line of the standard input, without its end; false at its end.
bool ReadLine(std::string& line) {
    // Reads byte by byte from the handle without a buffer, so nothing past the line end is taken.
    // That matters because both the main loop and Pages, on its own thread, read the same input in
    // turn. An empty line returns true with an empty text; a last line without its newline is
    // still delivered.
    line.clear();
    char c;
    DWORD got = 0;
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    while (ReadFile(in, &c, 1, &got, nullptr) && got == 1) {
        if (c == '\n') return true;
        if (c != '\r') line += c;
    }
    return !line.empty();
}

// The flush sends the answer at once; a piped stdout is buffered, and a host waiting for the line
// would otherwise not see it. Numbers that the format does not use are ignored, as with "ready".
void Answer(const char* format, double a = 0, double b = 0) {
    std::printf(format, a, b);
    std::fflush(stdout);
}

// One window line of the recording. The parent is an index into Layout::windows and must name an
// earlier entry, since Build creates the windows in this order and looks the parent's handle up
// among those already made.
struct RecordedWindow {
    int parent;  // -1: the top-level window
    std::wstring className, name, text;
    bool own;         // a class of the library's, registered here
    UINT classStyle;  // of an own class
    DWORD style, exStyle;
    int left, top, width, height;  // in the parent's client area; the top-level's outer size
    int font;    // -1: none set
    std::vector<std::wstring> items, tabs;
    int selected = -1;
    std::wstring tip;
};

// Both lists are addressed by position: RecordedWindow::font indexes the fonts, and parent as well
// as the item, tab, select and tip lines index the windows. Entry 0 of the windows is taken as the
// top-level one.
struct Layout {
    std::vector<LOGFONTW> fonts;
    std::vector<RecordedWindow> windows;
};

// The recorded window, until the line "end":
//   font HEIGHT WEIGHT ITALIC CHARSET FACE
//   window PARENT CLASS OWN CLASSSTYLE STYLE EXSTYLE X Y W H FONT NAME TEXT
//   item WINDOW TEXT / tab WINDOW TEXT / select WINDOW INDEX / tip WINDOW TEXT
Layout ReadLayout() {
    Layout layout;
    std::string line;
    while (ReadLine(line) && line != "end") {
        const std::vector<std::wstring> f = Fields(line);
        // Base 0 takes decimal and 0x numbers alike, but reads a leading 0 as octal. A line with
        // too few fields throws from at().
        auto number = [&](std::size_t i) { return std::wcstol(f.at(i).c_str(), nullptr, 0); };
        if (f[0] == L"font") {
            LOGFONTW font{};
            font.lfHeight = number(1);
            font.lfWeight = number(2);
            font.lfItalic = static_cast<BYTE>(number(3));
            font.lfCharSet = static_cast<BYTE>(number(4));
            lstrcpynW(font.lfFaceName, f.at(5).c_str(), LF_FACESIZE);
            layout.fonts.push_back(font);
        } else if (f[0] == L"window") {
            RecordedWindow w;
            w.parent = number(1);
            w.className = f.at(2);
            w.own = number(3) != 0;
            // The class style and both window styles are read unsigned: a style with its top bit
            // set, such as 0x80000000, does not fit a 32-bit long, and wcstol would clamp it to
            // 0x7FFFFFFF.
            w.classStyle = static_cast<UINT>(std::wcstoul(f.at(4).c_str(), nullptr, 0));
            w.style = static_cast<DWORD>(std::wcstoul(f.at(5).c_str(), nullptr, 0));
            w.exStyle = static_cast<DWORD>(std::wcstoul(f.at(6).c_str(), nullptr, 0));
            w.left = number(7);
            w.top = number(8);
            w.width = number(9);
            w.height = number(10);
            w.font = number(11);
            w.name = f.at(12);
            w.text = f.at(13);
            layout.windows.push_back(w);
        } else {
            // Every other kind of line names a window by its index, so it must follow that
            // window's own line; at() throws for an index not read yet.
            RecordedWindow& w = layout.windows.at(static_cast<std::size_t>(number(1)));
            if (f[0] == L"item") w.items.push_back(f.at(2));
            if (f[0] == L"tab") w.tabs.push_back(f.at(2));
            if (f[0] == L"select") w.selected = number(2);
            if (f[0] == L"tip") w.tip = f.at(2);
        }
    }
    return layout;
}

// What the window shows and what its tile page writes, set up once.
struct Job {
    HMODULE library = nullptr;  // loaded as data
    Layout layout;
    std::wstring sheetFolder, pageFile, pageAddress;
    std::vector<std::wstring> probes;
    // The page's bytes, taken from the page file before the first round, because TilePage deletes
    // and rewrites that file.
    std::string page;
};
// Filled by main before the first command and only read afterwards, by the window's thread.
Job job;

// The JPEG picture of a data resource, as top-down BGRA rows.
struct Picture {
    BITMAPINFO info{};
    std::vector<unsigned char> rows;
};

// Without the resource the picture comes back with no rows, which Paint takes as nothing to draw.
Picture DecodeBanner(HMODULE library) {
    Picture picture;
    HRSRC found = FindResourceW(library, L"BANNER", RT_RCDATA);
    if (!found) return picture;
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(library, found)));
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes, SizeofResource(library, found));
    jpeg_read_header(&jpeg, TRUE);
    // Must stand between jpeg_read_header, which sets the default output format, and
    // jpeg_start_decompress, which fixes it. The order blue, green, red, filler is that of a
    // 32-bit DIB, so the rows need no conversion.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    // Four bytes a pixel keep each row a multiple of four bytes long, as a DIB requires, without
    // padding: 3 pixels take 12 bytes.
    const std::size_t stride = std::size_t{jpeg.output_width} * 4;
    picture.rows.resize(stride * jpeg.output_height);
    // jpeg_read_scanlines advances output_scanline itself, so the row's address and the loop's end
    // both follow from it.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = picture.rows.data() + stride * jpeg.output_scanline;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    // The negative height marks the rows as running from top to bottom, the order in which the
    // decoder delivers them. Paint turns the sign back when it needs the number of rows.
    picture.info.bmiHeader = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(jpeg.output_width),
                              -static_cast<LONG>(jpeg.output_height), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return picture;
}

// The shell's folders the tree and the list show: the desktop, its
// folders, and the drives under the computer.
struct ShellItem {
    std::wstring name;
    int icon;
    bool hasFolders;
    int indent;
};

// Takes an absolute item list, not a path: SHGFI_PIDL makes the shell read the first argument that
// way. The result is an index into the system image list that SystemSmallImages returns, or -1
// when the shell gives no information.
int IconOf(LPCITEMIDLIST absolute) {
    SHFILEINFOW info{};
    return SHGetFileInfoW(reinterpret_cast<LPCWSTR>(absolute), 0, &info, sizeof info,
                          SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON)
               ? info.iIcon
               : -1;
}

// StrRetToStrW turns whichever form the shell chose for the name into an allocated string, which
// is copied and then freed here. A failure of either call gives an empty name.
std::wstring NameOf(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags) {
    STRRET name{};
    wchar_t* text = nullptr;
    if (FAILED(folder->GetDisplayNameOf(item, flags, &name)) || FAILED(StrRetToStrW(&name, item, &text))) return {};
    std::wstring copy = text;
    CoTaskMemFree(text);
    return copy;
}

// The folders of one folder, in the shell's order; the computer's drives
// follow the computer.
void ListFolders(IShellFolder* folder, LPCITEMIDLIST absolute, int indent, LPCITEMIDLIST computer,
                 std::vector<ShellItem>& out) {
    // A folder with nothing to list may answer S_FALSE and hand out no enumerator, so only S_OK
    // goes on; testing with SUCCEEDED would let a null pointer through.
    IEnumIDList* items = nullptr;
    if (folder->EnumObjects(nullptr, SHCONTF_FOLDERS, &items) != S_OK) return;
    std::vector<LPITEMIDLIST> children;
    for (LPITEMIDLIST child = nullptr; items->Next(1, &child, nullptr) == S_OK;) children.push_back(child);
    items->Release();
    // CompareIDs returns its order in the low 16 bits of the result, as a signed number. The cast
    // to short restores the sign: 0xFFFF becomes -1, so a comes before b, where the plain code
    // would read as 65535.
    std::stable_sort(children.begin(), children.end(), [&](LPITEMIDLIST a, LPITEMIDLIST b) {
        return static_cast<short>(HRESULT_CODE(folder->CompareIDs(0, a, b))) < 0;
    });
    for (LPITEMIDLIST child : children) {
        // The child's list is relative to its folder, while IconOf and the comparison with the
        // computer need the full one from the desktop down.
        LPITEMIDLIST full = ILCombine(absolute, child);
        // The attributes go in as the question and come out as the answer: only the bits set here
        // are asked for.
        SFGAOF attributes = SFGAO_HASSUBFOLDER;
        LPCITEMIDLIST one = child;
        folder->GetAttributesOf(1, &one, &attributes);
        out.push_back({NameOf(folder, child, SHGDN_INFOLDER), IconOf(full), (attributes & SFGAO_HASSUBFOLDER) != 0,
                       indent});
        IShellFolder* drives = nullptr;
        // The nested call passes no computer, so the recursion stops after one level. With the
        // desktop's folders at indent 1, the drives come out at indent 2, directly behind the
        // computer.
        if (computer && ILIsEqual(full, computer) &&
            SUCCEEDED(folder->BindToObject(child, nullptr, IID_IShellFolder, reinterpret_cast<void**>(&drives)))) {
            ListFolders(drives, full, indent + 1, nullptr, out);
            drives->Release();
        }
        // Both lists belong to this loop: the full one was allocated by ILCombine, the child was
        // handed over by the enumerator.
        ILFree(full);
        CoTaskMemFree(child);
    }
}

std::vector<ShellItem> ShellItems() {
    std::vector<ShellItem> items;
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop))) return items;
    // An item list that consists of its two-byte zero terminator alone means the desktop itself,
    // so the root needs no lookup.
    const USHORT empty = 0;
    const auto* self = reinterpret_cast<LPCITEMIDLIST>(&empty);
    items.push_back({NameOf(desktop, self, SHGDN_NORMAL), IconOf(self), true, 0});
    LPITEMIDLIST computer = nullptr;
    SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &computer);
    // The desktop is already in the list at indent 0 and its folders follow at 1. FillTree relies
    // on the desktop being first. If the computer's list is null, the drives are simply not added.
    ListFolders(desktop, self, 1, computer, items);
    CoTaskMemFree(computer);
    desktop->Release();
    return items;
}

// The returned handle is the system's shared image list, so it is never destroyed here. Asking for
// the icon of the empty list, the desktop, is just a way to obtain it.
HIMAGELIST SystemSmallImages() {
    SHFILEINFOW info{};
    const USHORT empty = 0;
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(reinterpret_cast<LPCWSTR>(&empty), 0, &info, sizeof info,
                                                       SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

void FillTree(HWND tree, const std::vector<ShellItem>& items) {
    SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(SystemSmallImages()));
    HTREEITEM root = nullptr;
    for (const ShellItem& item : items) {
        // The drives, at indent 2, appear in the folder list only; the tree holds the desktop and
        // its direct folders.
        if (item.indent > 1) continue;
        std::wstring name = item.name;
        TVINSERTSTRUCTW insert{};
        // The first item finds no root yet and becomes the root; each later one is inserted
        // beneath it.
        insert.hParent = root ? root : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
        insert.item.pszText = name.data();
        insert.item.iImage = insert.item.iSelectedImage = item.icon;
        // A count of 1 makes the tree draw the expand button although no children have been
        // inserted below the item.
        insert.item.cChildren = item.hasFolders;
        const auto added =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        if (!root) root = added;
    }
    // Comes after the insertions, since an item without children in the tree has nothing to
    // expand.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(root));
}

// Shows all the items, drives included, in one flat list where iIndent gives the look of a tree.
// The icons are indexes into the same system list as the tree's.
void FillFolderList(HWND list, const std::vector<ShellItem>& items) {
    SendMessageW(list, CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(SystemSmallImages()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::wstring name = items[i].name;
        COMBOBOXEXITEMW item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT;
        item.iItem = static_cast<INT_PTR>(i);
        item.pszText = name.data();
        item.iImage = item.iSelectedImage = items[i].icon;
        item.iIndent = items[i].indent;
        SendMessageW(list, CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(list, CB_SETCURSEL, 0, 0);
}

// The registry values the window reads when it opens, and the skin file's
// test.
void ReadSettings() {
    // The buffer starts zeroed, so a value that is absent comes back as an empty text. The size is
    // passed in bytes, not characters.
    auto read = [](const wchar_t* key, const wchar_t* value) {
        wchar_t text[MAX_PATH] = {};
        DWORD size = sizeof text;
        RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, text, &size);
        return std::wstring(text);
    };
    const std::wstring skin = read(L"SOFTWARE\\Arbrelis\\Settings", L"SkinName");
    // The skin kept in the library is touched only when no skin is named or the named file does
    // not exist; an existing file costs just the attribute test.
    if (skin.empty() || GetFileAttributesW(skin.c_str()) == INVALID_FILE_ATTRIBUTES)
        if (HRSRC stored = FindResourceW(job.library, L"SkinItem0", RT_RCDATA))
            LockResource(LoadResource(job.library, stored));
    // The texts are dropped: these reads are made for the system work they cause.
    read(L"Software\\Quendralscope", L"dossier");
    for (const wchar_t* value : {L"LATITUDE", L"LONGITUDE", L"VILLE"}) read(L"SOFTWARE\\Arbrelis\\Quendral", value);
}

// The browser's container: client site, in-place site and frame, the
// ambient properties and the progress events, one object.
class Site : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame, public IDispatch {
public:
    Site(HWND window, HWND progress) : window_(window), progress_(progress) {}

    // Creates the browser in the window, activated in place, its events connected.
    bool Open() {
        // The order of the chain matters. The browser must know its site before the verb activates
        // it, because activation asks the site for its window, its frame and its rectangles. The
        // first failure ends the chain, and Close copes with what was made up to then.
        RECT r;
        GetClientRect(window_, &r);
        IConnectionPointContainer* points = nullptr;
        if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                    reinterpret_cast<void**>(&object_))) ||
            FAILED(object_->SetClientSite(this)) || FAILED(OleSetContainedObject(object_, TRUE)) ||
            FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, window_, &r)) ||
            FAILED(object_->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser_))) ||
            FAILED(object_->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points))))
            return false;
        // Keeps the browser from opening dialogs of its own, which would hold up a round that
        // nobody watches.
        browser_->put_Silent(VARIANT_TRUE);
        points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point_);
        points->Release();
        // The cookie identifies this connection and is what Close hands to Unadvise.
        return point_ && SUCCEEDED(point_->Advise(static_cast<IDispatch*>(this), &cookie_));
    }
    // Undoes Open in reverse: first the events, then the browser interface, then the object. Each
    // pointer is tested and cleared, so a partly opened site or a second call does no harm.
    // Procedure calls it on WM_CLOSE, before DestroyWindow, while the windows the browser sits in
    // still exist.
    void Close() {
        if (point_) {
            point_->Unadvise(cookie_);
            point_->Release();
            point_ = nullptr;
        }
        if (browser_) {
            browser_->Release();
            browser_ = nullptr;
        }
        if (object_) {
            object_->Close(OLECLOSE_NOSAVE);
            // Makes the browser drop its pointer to this site. The site's reference count does not
            // keep it alive, so no such pointer may outlast it.
            object_->SetClientSite(nullptr);
            object_->Release();
            object_ = nullptr;
        }
    }
    // The four empty variants leave flags, target frame, post data and headers at their defaults.
    // The call starts the navigation and does not wait for the page; the timing waits for idleness
    // instead.
    void Navigate(const std::wstring& address) {
        if (!browser_) return;
        BSTR url = SysAllocString(address.c_str());
        VARIANT empty;
        VariantInit(&empty);
        browser_->Navigate(url, &empty, &empty, &empty, &empty);
        SysFreeString(url);
    }

    // One identity: the object lives as long as the window's round.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        // Each interface is cast to one fixed base, because the bases lie at different addresses.
        // IUnknown is reachable through all four and IOleWindow through two, so a bare cast would
        // be ambiguous, and COM requires the same IUnknown pointer on every request.
        if (iid == IID_IUnknown || iid == IID_IOleClientSite)
            *out = static_cast<IOleClientSite*>(this);
        else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
            *out = static_cast<IOleInPlaceSite*>(this);
        else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
            *out = static_cast<IOleInPlaceFrame*>(this);
        else if (iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2)
            *out = static_cast<IDispatch*>(this);
        else
            *out = nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The counts are constants and nothing is deleted on Release: the unique_ptr in Window owns
    // the object, which also is why QueryInterface hands out pointers without counting them.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // IOleClientSite
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** out) override {
        *out = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleWindow, for the site and the frame
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
        *out = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                               RECT* position, RECT* clip, OLEINPLACEFRAMEINFO* info) override {
        *frame = this;
        *document = nullptr;
        // The browser fills the whole client area of its window, with the clip rectangle equal to
        // its position. No separate document window is named, and the frame's handle is the
        // top-level window.
        GetClientRect(window_, position);
        *clip = *position;
        info->fMDIApp = FALSE;
        info->hwndFrame = GetAncestor(window_, GA_ROOT);
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }
    // IOleInPlaceUIWindow and IOleInPlaceFrame
    HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE says the key was not used here, so the browser goes on handling it.
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
    // IDispatch: the ambient properties and the browser's events
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        // Serves two callers: the browser asking for ambient properties, which are answered
        // through result, and its events, which arrive in params. The ids do not overlap, so the
        // interface id need not be looked at.
        switch (id) {
        case DISPID_AMBIENT_DLCONTROL:
            V_VT(result) = VT_I4;
            V_I4(result) = DLCTL_SILENT | DLCTL_DLIMAGES | DLCTL_VIDEOS | DLCTL_BGSOUNDS;
            return S_OK;
        case DISPID_AMBIENT_USERMODE:
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = VARIANT_TRUE;
            return S_OK;
        case DISPID_PROGRESSCHANGE:
            // Automation passes arguments last first, so rgvarg[0] is the maximum and rgvarg[1]
            // the progress: 30 of 100 arrives as 100, 30. The range is set first, as the bar would
            // clamp a position beyond its old range.
            if (params && params->cArgs == 2) {
                SendMessageW(progress_, PBM_SETRANGE32, 0, V_I4(&params->rgvarg[0]));
                SendMessageW(progress_, PBM_SETPOS, V_I4(&params->rgvarg[1]), 0);
            }
            return S_OK;
        // Tells the browser that the property is not provided, so it keeps its own default; events
        // not handled here end the same way.
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    HWND window_, progress_;
    IOleObject* object_ = nullptr;
    IWebBrowser2* browser_ = nullptr;
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
};

// One window of the job, alive for one round.
struct Window {
    // Parallel to Layout::windows: the handle at index i was made from the recording at index i.
    // Build's parent lookup and Named both depend on it.
    std::vector<HWND> windows;
    std::vector<HFONT> fonts;
    // The bitmaps of the TSpeedButton windows. Membership in this map also decides in Procedure
    // and Paint whether a window is drawn as a button face.
    std::map<HWND, HBITMAP> glyphs;
    HDC glyphDc = nullptr;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    Picture banner;
    std::unique_ptr<Site> site;
    HWND pages = nullptr, carte = nullptr, affiche = nullptr, selection = nullptr, browserPage = nullptr,
         image = nullptr;
};
// Null while Build creates the windows, after Release and during a plain round, so Procedure tests
// it before each use. Pages reads it from the watcher's thread, after the window has become idle.
Window* shown = nullptr;

// Finds the handle through the position of the recorded name, so shown must already be set. An
// unknown name gives null.
HWND Named(const wchar_t* name) {
    for (std::size_t i = 0; i < job.layout.windows.size(); ++i)
        if (job.layout.windows[i].name == name) return shown->windows[i];
    return nullptr;
}

void TilePage() {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    const DWORD folder = GetFileAttributesW(job.sheetFolder.c_str());
    // Without the sheet folder nothing is deleted, written or shown; only the cursor changes and
    // returns.
    if (folder != INVALID_FILE_ATTRIBUTES && (folder & FILE_ATTRIBUTE_DIRECTORY)) {
        if (GetFileAttributesW(job.pageFile.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileW(job.pageFile.c_str());
        // The answers are dropped: the page is already known, and only the cost of the file tests
        // counts.
        for (const std::wstring& probe : job.probes) GetFileAttributesW(probe.c_str());
        HANDLE f = CreateFileW(job.pageFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        DWORD written = 0;
        WriteFile(f, job.page.data(), static_cast<DWORD>(job.page.size()), &written, nullptr);
        // The file was opened without sharing, so it must be closed before the browser is sent to
        // read it.
        CloseHandle(f);
        shown->site->Navigate(job.pageAddress);
    }
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void Paint(HWND window, HDC dc) {
    auto glyph = shown->glyphs.find(window);
    RECT r;
    GetClientRect(window, &r);
    if (glyph != shown->glyphs.end()) {
        BITMAP size{};
        GetObjectW(glyph->second, sizeof size, &size);
        SelectObject(shown->glyphDc, glyph->second);
        // The glyph is cut to the window's width and centred: 20 by 20 pixels in a window of 30 by
        // 30 start at 5, 5.
        const int w = std::min<int>(size.bmWidth, r.right);
        const int left = (r.right - w) / 2, top = (r.bottom - size.bmHeight) / 2;
        // The glyph's rectangle is kept out of the fill and drawn afterwards, so no pixel is first
        // grey and then overpainted, which would flicker. Clearing the clip region is what lets
        // BitBlt reach that rectangle again.
        ExcludeClipRect(dc, left, top, left + w, top + size.bmHeight);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        SelectClipRgn(dc, nullptr);
        BitBlt(dc, left, top, w, size.bmHeight, shown->glyphDc, 0, 0, SRCCOPY);
    } else if (window == shown->image && !shown->banner.rows.empty()) {
        // The stored height is negative, so it is negated wherever a count of rows is wanted: -100
        // stands for 100 rows. The banner is drawn unscaled from the top left corner.
        const BITMAPINFOHEADER& h = shown->banner.info.bmiHeader;
        SetDIBitsToDevice(dc, 0, 0, h.biWidth, -h.biHeight, 0, 0, 0, -h.biHeight, shown->banner.rows.data(),
                          &shown->banner.info, DIB_RGB_COLORS);
    }
}

LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND:
        // A glyph's face is painted whole with it.
        if (shown && shown->glyphs.count(window)) return TRUE;
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Runs even when there is nothing to draw, because BeginPaint validates the window.
        // Without it WM_PAINT would come back endlessly and the window would never turn idle.
        HDC dc = BeginPaint(window, &ps);
        if (shown) Paint(window, dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        // The brush returned is one of the system's own, so it is neither kept nor deleted.
        SetBkColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_COMMAND:
        // The sender is known by its handle in lp, since Build gives the controls no ids. The
        // first button switches to the browser's tab and then makes the page; the other only makes
        // the page again.
        if (shown && HIWORD(wp) == BN_CLICKED && reinterpret_cast<HWND>(lp) == shown->affiche) {
            SendMessageW(shown->pages, TCM_SETCURSEL, 1, 0);
            ShowWindow(shown->browserPage, SW_SHOWNA);
            ShowWindow(shown->selection, SW_HIDE);
            TilePage();
        } else if (shown && HIWORD(wp) == BN_CLICKED && reinterpret_cast<HWND>(lp) == shown->carte) {
            TilePage();
        }
        break;
    case WM_CLOSE:
        if (shown && shown->site) shown->site->Close();
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // Windows of the library's classes inside the main one share this procedure and receive
        // WM_DESTROY too. Only the one without a parent may end the message loop.
        if (!GetParent(window)) PostQuitMessage(0);
        break;
    default: break;
    }
    return DefWindowProcW(window, msg, wp, lp);
}

void RegisterOwnClasses() {
    for (const RecordedWindow& w : job.layout.windows) {
        WNDCLASSEXW type{};
        type.cbSize = sizeof type;
        // Skips system classes and those registered already: several windows may share a class,
        // and every round comes through here again. cbSize must be set before the query.
        if (!w.own || GetClassInfoExW(GetModuleHandleW(nullptr), w.className.c_str(), &type)) continue;
        type.style = w.classStyle;
        type.lpfnWndProc = Procedure;
        type.hInstance = GetModuleHandleW(nullptr);
        type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        type.lpszClassName = w.className.c_str();
        RegisterClassExW(&type);
    }
}

void Build(Window& w) {
    ReadSettings();
    // Listed once per round and used for both the tree and the folder list.
    const std::vector<ShellItem> folders = ShellItems();
    w.banner = DecodeBanner(job.library);
    for (const LOGFONTW& font : job.layout.fonts) w.fonts.push_back(CreateFontIndirectW(&font));
    w.glyphDc = CreateCompatibleDC(nullptr);
    HWND tip = nullptr;
    for (const RecordedWindow& recorded : job.layout.windows) {
        int left = recorded.left, top = recorded.top;
        HWND parent = recorded.parent < 0 ? nullptr : w.windows[static_cast<std::size_t>(recorded.parent)];
        if (!parent) {
            // The top-level window opens in the middle of the work area.
            RECT work;
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            // Half of the space left over goes before the window: a width of 742 in a work area of
            // 1024 starts 141 from its left edge.
            left = work.left + (work.right - work.left - recorded.width) / 2;
            top = work.top + (work.bottom - work.top - recorded.height) / 2;
        }
        // The top-level window is shown once its children stand.
        const DWORD style = parent ? recorded.style : recorded.style & ~WS_VISIBLE;
        HWND window = CreateWindowExW(recorded.exStyle, recorded.className.c_str(), recorded.text.c_str(), style, left,
                                      top, recorded.width, recorded.height, parent, nullptr, GetModuleHandleW(nullptr),
                                      nullptr);
        // Stored even if the creation failed, so that later indexes still meet their own windows.
        w.windows.push_back(window);
        // The library's own classes run on Procedure, whose default handling keeps no font, so
        // only the system's controls are sent one.
        if (recorded.font >= 0 && !recorded.own)
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(w.fonts[static_cast<std::size_t>(recorded.font)]),
                         FALSE);
        for (const std::wstring& item : recorded.items)
            SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        for (std::size_t i = 0; i < recorded.tabs.size(); ++i) {
            std::wstring caption = recorded.tabs[i];
            TCITEMW tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = caption.data();
            SendMessageW(window, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
        }
        // Follows the insertions, because an index can be selected only once its entry exists. A
        // window with tabs is taken for a tab control, any other for a combo box.
        if (recorded.selected >= 0)
            SendMessageW(window, recorded.tabs.empty() ? CB_SETCURSEL : TCM_SETCURSEL, recorded.selected, 0);
        if (recorded.className == WC_TREEVIEWW) FillTree(window, folders);
        if (recorded.className == WC_COMBOBOXEXW) FillFolderList(window, folders);
        // The glyph's resource bears the recorded name of the button.
        if (recorded.className == L"TSpeedButton")
            w.glyphs[window] = static_cast<HBITMAP>(
                LoadImageW(job.library, recorded.name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        if (!recorded.tip.empty()) {
            // One tooltip window serves all the tools and is made at the first tip. The top-level
            // window owns it, so it is destroyed along with that window and Release need not
            // handle it.
            if (!tip)
                tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w.windows[0], nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
            std::wstring text = recorded.tip;
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            // With these flags uId holds a window handle and the tooltip watches that window's
            // mouse messages itself, so the message loop has nothing to relay.
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = window;
            tool.uId = reinterpret_cast<UINT_PTR>(window);
            tool.lpszText = text.data();
            SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    const int big = GetSystemMetrics(SM_CXICON), small = GetSystemMetrics(SM_CXSMICON);
    w.bigIcon = static_cast<HICON>(LoadImageW(job.library, L"MAINICON", IMAGE_ICON, big, big, 0));
    w.smallIcon = static_cast<HICON>(LoadImageW(job.library, L"MAINICON", IMAGE_ICON, small, small, 0));
    // WM_SETICON does not pass on ownership, so the handles stay in Window and Release destroys
    // them.
    SendMessageW(w.windows[0], WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(w.bigIcon));
    SendMessageW(w.windows[0], WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(w.smallIcon));
    // Has to precede the calls of Named, which look the handles up through it.
    shown = &w;
    w.pages = Named(L"Classeur");
    w.carte = Named(L"BtCarteWeb");
    w.affiche = Named(L"BtAffiche");
    w.selection = Named(L"TabSheet1");
    w.browserPage = Named(L"TabSheet2");
    w.image = Named(L"Banniere");
    if (HWND browser = Named(L"WebBrowser1")) {
        w.site = std::make_unique<Site>(browser, Named(L"ProgressBar1"));
        w.site->Open();
    }
}

// Called after the message loop has ended, when the windows that used these fonts and icons are
// gone. Clearing shown turns Procedure back to its default handling.
void Release(Window& w) {
    for (auto& glyph : w.glyphs) DeleteObject(glyph.second);
    for (HFONT font : w.fonts) DeleteObject(font);
    DeleteDC(w.glyphDc);
    DestroyIcon(w.bigIcon);
    DestroyIcon(w.smallIcon);
    shown = nullptr;
}

// The window's life: built, shown, its messages handled until it is gone.
void RunJob() {
    // OLE is needed beyond plain COM for activating the browser in place. It is started and ended
    // in each round, so its cost is part of the times measured.
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES |
                                         ICC_TREEVIEW_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterOwnClasses();
    Window w;
    Build(w);
    ShowWindow(w.windows[0], SW_SHOW);
    SetForegroundWindow(w.windows[0]);
    MSG msg;
    // Ends on WM_QUIT, for which GetMessageW returns 0, and also on an error, for which it returns
    // -1.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Handles keys such as Tab between the controls. A message it has used is already
        // dispatched and must not be dispatched again.
        if (IsDialogMessageW(w.windows[0], &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Release(w);
    OleUninitialize();
}

// Both the title of the plain window and the text by which Round finds it; the two must agree.
const wchar_t kPlainCaption[] = L"Bare window";

// A top-level window with plain children, as the first bare program had.
void RunPlain(int children) {
    // The class stays registered after the first plain round; a later registration fails and the
    // existing class is used.
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = L"BareWindow";
    RegisterClassW(&type);
    HWND top = CreateWindowExW(0, L"BareWindow", kPlainCaption, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               742, 551, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Rows of 24 on a grid of 30 by 20 pixels: child 25 lies in column 1 of row 1, at 30, 20.
    for (int i = 0; i < children; ++i)
        CreateWindowExW(0, L"STATIC", L"s", WS_CHILD | WS_VISIBLE, (i % 24) * 30, (i / 24) * 20, 28, 18, top,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(top, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs a window on this thread while another works it: open is the time
// until the window is idle, close the time from WM_CLOSE until it is gone.
void Round(const std::wstring& caption, const std::function<void()>& run,
           const std::function<void(bench::IdleProbe&, HWND)>& work = [](bench::IdleProbe&, HWND) {}) {
    double open = 0, closeStart = 0;
    // Taken here because the probe watches the thread that owns the window; inside the lambda the
    // call would return the watcher's own id.
    const DWORD self = GetCurrentThreadId();
    const double start = bench::Milliseconds();
    std::thread watcher([&] {
        bench::IdleProbe probe(self);
        HWND window = probe.WaitForWindow(caption);
        probe.WaitUntilIdle();
        open = bench::Milliseconds() - start;
        work(probe, window);
        // Read before the message is posted, so the closing time covers all of WM_CLOSE. The work
        // between idleness and this point counts in neither time.
        closeStart = bench::Milliseconds();
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    // Must run on this thread, since a window's messages go to the thread that created it. It
    // returns only after the watcher's WM_CLOSE has ended the loop, so closeStart is set by then.
    // The time includes releasing the resources and closing OLE.
    run();
    const double close = bench::Milliseconds() - closeStart;
    watcher.join();
    Answer("open %.3f close %.3f\n", open, close);
}

// The tile pages, each asked for on the standard input.
void Pages(bench::IdleProbe& probe, HWND) {
    // Runs on the watcher's thread. The click is posted, not sent, so this call returns at once
    // and the wait for idleness covers the whole handling, navigation included.
    PostMessageW(shown->affiche, BM_CLICK, 0, 0);
    probe.WaitUntilIdle();
    Answer("ready\n");
    std::string line;
    // Any line other than "page", and the end of the input, leaves the loop; Round then closes the
    // window and answers with its times.
    while (ReadLine(line) && line == "page") {
        const double start = bench::Milliseconds();
        PostMessageW(shown->carte, BM_CLICK, 0, 0);
        probe.WaitUntilIdle();
        Answer("page %.3f\n", bench::Milliseconds() - start);
    }
}

// A file that cannot be opened gives an empty text, which main treats as a missing page. A read of
// 0 bytes marks the end.
std::string ReadAll(const std::wstring& path) {
    std::string bytes;
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    char buffer[65536];
    DWORD got = 0;
    while (f != INVALID_HANDLE_VALUE && ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got)
        bytes.append(buffer, got);
    if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
    return bytes;
}

}  // namespace

int main() {
    int argc = 0;
    // Gives the arguments in UTF-16, so paths with characters outside the code page survive;
    // main's own narrow arguments could not hold them. The count of 4 includes the program's name.
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 4) return 2;
    job.library = LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    job.sheetFolder = argv[2];
    job.pageFile = argv[3];
    job.page = ReadAll(job.pageFile);
    // The layout comes first on the standard input and is read up to its "end" line, so the
    // command loop below starts exactly behind it.
    job.layout = ReadLayout();
    // Exit code 1 means an input is missing: the library, the recorded windows or the page. A
    // wrong number of arguments gives 2.
    if (!job.library || job.layout.windows.empty() || job.page.empty()) return 1;
    // The tile page's probes: the five levels, then along row 0 and column 0.
    for (int level = 5; level >= 1; --level)
        job.probes.push_back(job.sheetFolder + L"\\" + std::to_wstring(level) + L"-0-0.jpg");
    // Together with the five levels this makes 5 + 24 + 24 = 53 tests. The tile 1-0-0 occurs three
    // times, as the last level and as the start of both the row and the column.
    for (int i = 0; i < 24; ++i) job.probes.push_back(job.sheetFolder + L"\\1-" + std::to_wstring(i) + L"-0.jpg");
    for (int j = 0; j < 24; ++j) job.probes.push_back(job.sheetFolder + L"\\1-0-" + std::to_wstring(j) + L".jpg");
    wchar_t url[INTERNET_MAX_URL_LENGTH];
    DWORD length = INTERNET_MAX_URL_LENGTH;
    // Turns the path into a file URL with the characters escaped that need it: a blank becomes
    // %20. The length is given in characters and returned as the length written.
    UrlCreateFromPathW(job.pageFile.c_str(), url, &length, 0);
    job.pageAddress = url;

    // Round recognises the opened window by this title, which is the text recorded for window 0.
    const std::wstring caption = job.layout.windows[0].text;
    std::string line;
    // An unknown command is skipped without an answer. The end of the input ends the program.
    while (ReadLine(line)) {
        if (line == "window") {
            Round(caption, RunJob);
        } else if (line.rfind("plain ", 0) == 0) {
            // 6 is the length of "plain ", so the text after it is the number; one that is not a
            // number counts as 0 children.
            const int children = std::atoi(line.c_str() + 6);
            Round(kPlainCaption, [&] { RunPlain(children); });
        } else if (line == "pages") {
            Round(caption, RunJob, Pages);
        }
    }
    return 0;
}

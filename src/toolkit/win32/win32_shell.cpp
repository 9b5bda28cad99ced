#include "win32_shell.h"

#include "web_browser_host.h"
#include "window_peer.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>

namespace tk::win32 {

namespace {

// An interface pointer, released when it goes.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (p_) p_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T* operator->() const { return p_; }
    T* Get() const { return p_; }
    T** Out() { return &p_; }
    void** OutVoid() { return reinterpret_cast<void**>(&p_); }

private:
    T* p_ = nullptr;
};

// An id list as the shell reads it: the ids' bytes, then a zero length.
std::string IdList(const ShellPath& path) {
    std::string bytes;
    for (const std::string& id : path) bytes += id;
    bytes.append(sizeof(USHORT), '\0');
    return bytes;
}

LPCITEMIDLIST AsIdList(const std::string& bytes) { return reinterpret_cast<LPCITEMIDLIST>(bytes.data()); }

// The ids of an id list, one per level, each with its length field.
ShellPath Split(LPCITEMIDLIST list) {
    ShellPath path;
    const char* at = reinterpret_cast<const char*>(list);
    for (;;) {
        USHORT size;
        std::memcpy(&size, at, sizeof size);
        if (size < sizeof size) return path;
        path.emplace_back(at, size);
        at += size;
    }
}

String NameOf(IShellFolder* folder, LPCITEMIDLIST item, SHGDNF flags, bool* exact = nullptr) {
    STRRET name{};
    wchar_t* text = nullptr;
    if (exact) *exact = true;
    if (FAILED(folder->GetDisplayNameOf(item, flags, &name)) || FAILED(StrRetToStrW(&name, item, &text))) return {};
    String narrow = Narrow(text, exact);
    CoTaskMemFree(text);
    return narrow;
}

DWORD_PTR SmallIcon(const ShellPath& path, SHFILEINFOW& info) {
    const std::string list = IdList(path);
    return SHGetFileInfoW(reinterpret_cast<LPCWSTR>(list.data()), 0, &info, sizeof info,
                          SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
}

int IconOf(const ShellPath& path) {
    SHFILEINFOW info{};
    return SmallIcon(path, info) ? info.iIcon : -1;
}

// The folder object of a path, the desktop's own for the desktop.
bool Bind(IShellFolder* desktop, const ShellPath& path, ComRef<IShellFolder>& folder) {
    if (path.empty()) {
        desktop->AddRef();
        *folder.Out() = desktop;
        return true;
    }
    return SUCCEEDED(desktop->BindToObject(AsIdList(IdList(path)), nullptr, IID_IShellFolder, folder.OutVoid()));
}

}  // namespace

std::optional<ShellFolder> Win32Shell::Desktop() {
    OleScope ole;
    ComRef<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.Out()))) return std::nullopt;
    const std::string self = IdList({});
    ShellFolder folder;
    folder.Name = NameOf(desktop.Get(), AsIdList(self), SHGDN_NORMAL);
    folder.ParsingName = NameOf(desktop.Get(), AsIdList(self), SHGDN_FORPARSING, &folder.ParsingNameExact);
    folder.Image = IconOf({});
    folder.HasSubfolders = true;
    return folder;
}

std::vector<ShellFolder> Win32Shell::Subfolders(const ShellPath& path) {
    OleScope ole;
    std::vector<ShellFolder> list;
    ComRef<IShellFolder> desktop, folder;
    ComRef<IEnumIDList> items;
    // No owner window: the shell asks nothing of the user while listing.
    if (FAILED(SHGetDesktopFolder(desktop.Out())) || !Bind(desktop.Get(), path, folder) ||
        folder->EnumObjects(nullptr, SHCONTF_FOLDERS, items.Out()) != S_OK)
        return list;
    std::vector<LPITEMIDLIST> children;
    for (LPITEMIDLIST child = nullptr; items->Next(1, &child, nullptr) == S_OK;) children.push_back(child);
    // The shell lists in no set order; its own views sort by its comparison.
    std::stable_sort(children.begin(), children.end(), [&](LPITEMIDLIST a, LPITEMIDLIST b) {
        return static_cast<short>(HRESULT_CODE(folder->CompareIDs(0, a, b))) < 0;
    });
    for (LPITEMIDLIST child : children) {
        ShellFolder sub;
        sub.Path = path;
        const ShellPath ids = Split(child);
        sub.Path.insert(sub.Path.end(), ids.begin(), ids.end());
        sub.Name = NameOf(folder.Get(), child, SHGDN_INFOLDER);
        sub.ParsingName = NameOf(folder.Get(), child, SHGDN_FORPARSING, &sub.ParsingNameExact);
        SFGAOF attributes = SFGAO_HASSUBFOLDER;
        LPCITEMIDLIST one = child;
        sub.HasSubfolders =
            SUCCEEDED(folder->GetAttributesOf(1, &one, &attributes)) && (attributes & SFGAO_HASSUBFOLDER);
        sub.Image = IconOf(sub.Path);
        list.push_back(std::move(sub));
        CoTaskMemFree(child);
    }
    return list;
}

std::optional<ShellPath> Win32Shell::Computer() {
    LPITEMIDLIST list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &list))) return std::nullopt;
    ShellPath path = Split(list);
    CoTaskMemFree(list);
    return path;
}

bool Win32Shell::SameFolder(const ShellPath& a, const ShellPath& b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    OleScope ole;
    ComRef<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.Out()))) return false;
    const std::string first = IdList(a), second = IdList(b);
    const HRESULT result = desktop->CompareIDs(0, AsIdList(first), AsIdList(second));
    return SUCCEEDED(result) && HRESULT_CODE(result) == 0;
}

HIMAGELIST SystemSmallImages() {
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(SmallIcon({}, info));
}

}  // namespace tk::win32

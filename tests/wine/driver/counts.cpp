/*
 * Takes stock of what the process holds, so that a test can compare the figures from before and
 * after a piece of work. Handles and GDI objects may be read from raw system tables, while the
 * other counts come from probing, enumerating or walking heaps. Holding gathers the figures in one
 * Held and Describe turns them into text for a message. ComponentNames and ClassesOf look at one
 * window tree instead, both through Walk.
 */
#include "counts.h"

#include "driver.h"

#include <winternl.h>

#include <functional>
#include <set>

namespace wt {

namespace {

// An entry of the system's handle table (information class 16).
struct HandleEntry {
    ULONG owner;
    BYTE type, flags;
    USHORT value;
    PVOID object;
    ULONG access;
};

// An entry of the GDI handle table that Wine keeps in the process, in the
// layout of 64-bit Windows; the handle is its index, its kind and its
// generation.
struct GdiEntry {
    ULONGLONG object;
    ULONG owner;
    BYTE kind;  // the top bit marks a stock object
    BYTE generation;
    BYTE type, flags;
    ULONGLONG user;
};
// The table is indexed as an array of this struct, so a wrong size would shift the entries after
// the first: 8 + 4 + 4 single bytes + 8 makes 24.
static_assert(sizeof(GdiEntry) == 24, "the table's entry");

constexpr BYTE kStock = 0x80;
// GdiSharedHandleTable in the 32-bit PEB, which mingw's header leaves unnamed.
constexpr std::size_t kGdiTableOffset = 0x94;

const GdiEntry* GdiTable() {
    PROCESS_BASIC_INFORMATION info{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &info, sizeof info, nullptr) != 0)
        return nullptr;
    const auto* peb = reinterpret_cast<const BYTE*>(info.PebBaseAddress);
    return *reinterpret_cast<const GdiEntry* const*>(peb + kGdiTableOffset);
}

// Takes bits 16 to 22 of the handle and drops the stock bit above them: handle 0x010A0005 gives
// kind 0x0A, and its low 16 bits give index 5.
BYTE KindOf(HGDIOBJ object) { return static_cast<BYTE>((reinterpret_cast<UINT_PTR>(object) >> 16) & 0x7F); }

// The kind of a fresh object, once the table is seen to hold it; 0 when not.
BYTE ProbedKind(const GdiEntry* table, HGDIOBJ object) {
    const GdiEntry& entry = table[reinterpret_cast<UINT_PTR>(object) & 0xFFFF];
    const BYTE kind = entry.type && (entry.kind & ~kStock) == KindOf(object) ? KindOf(object) : 0;
    // The entry is read before this, since deleting frees it; the probe must also be gone before
    // the objects are counted.
    DeleteObject(object);
    return kind;
}

BOOL CALLBACK CountOne(HWND, LPARAM lp) {
    ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

BOOL CALLBACK CountWithChildren(HWND w, LPARAM lp) {
    ++*reinterpret_cast<int*>(lp);
    // EnumChildWindows goes down through grandchildren by itself, so CountOne need not descend
    // again.
    EnumChildWindows(w, CountOne, lp);
    return TRUE;
}

using Visit = std::function<void(HWND)>;

BOOL CALLBACK VisitOne(HWND w, LPARAM lp) {
    (*reinterpret_cast<const Visit*>(lp))(w);
    return TRUE;
}

// The window, then every window under it.
void Walk(HWND window, const Visit& visit) {
    visit(window);
    EnumChildWindows(window, VisitOne, reinterpret_cast<LPARAM>(&visit));
}

}  // namespace

int ProcessHandles() {
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    if (count) return static_cast<int>(count);
    // The table gets one megabyte; if it does not fit, the query fails and the result is -1.
    std::vector<char> table(1 << 20);
    ULONG size = 0;
    if (NtQuerySystemInformation(static_cast<SYSTEM_INFORMATION_CLASS>(16), table.data(),
                                 static_cast<ULONG>(table.size()), &size) != 0)
        return -1;
    const ULONG entries = *reinterpret_cast<const ULONG*>(table.data());
    // The entries start after the count, which is padded to pointer size: at byte 8 in a 64-bit
    // process, byte 4 in a 32-bit one.
    const auto* entry = reinterpret_cast<const HandleEntry*>(table.data() + sizeof(ULONG_PTR));
    for (ULONG i = 0; i < entries; ++i)
        if (entry[i].owner == GetCurrentProcessId()) ++count;
    return static_cast<int>(count);
}

int FirstFreeTlsSlot() {
    const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return -1;
    // The slot is given back at once, so that measuring does not itself move the next result.
    TlsFree(slot);
    return static_cast<int>(slot);
}

int ThreadWindows(DWORD thread) {
    int count = 0;
    EnumThreadWindows(thread, CountWithChildren, reinterpret_cast<LPARAM>(&count));
    // EnumThreadWindows leaves out message-only windows. This search goes through those of other
    // threads too, hence the check of the owner.
    for (HWND w = nullptr; (w = FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr));)
        if (GetWindowThreadProcessId(w, nullptr) == thread) CountWithChildren(w, reinterpret_cast<LPARAM>(&count));
    return count;
}

GdiObjects CountGdiObjects() {
    GdiObjects counts;
    const GdiEntry* table = GdiTable();
    if (!table) return counts;
    const BYTE font = ProbedKind(table, CreateFontW(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial"));
    const BYTE bitmap = ProbedKind(table, CreateBitmap(1, 1, 1, 1, nullptr));
    const BYTE brush = ProbedKind(table, CreateSolidBrush(0));
    // If one kind cannot be confirmed in the table, the counts stay at -1 rather than pass for
    // zeros.
    if (!font || !bitmap || !brush) return counts;
    counts = {0, 0, 0, 0};
    for (int i = 0; i < 0x10000; ++i) {
        const GdiEntry& entry = table[i];
        if (!entry.type || (entry.kind & kStock)) continue;
        ++counts.all;
        counts.fonts += entry.kind == font;
        counts.bitmaps += entry.kind == bitmap;
        counts.brushes += entry.kind == brush;
    }
    return counts;
}

std::vector<std::string> GlobalAtomsAmong(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const std::string& name : names)
        if (GlobalFindAtomW(Widen(name).c_str())) found.push_back(name);
    return found;
}

int GlobalAtoms() {
    int count = 0;
    wchar_t name[256];
    // String atoms run from 0xC000 to 0xFFFF. The counter is a UINT because a 16-bit ATOM would
    // wrap to 0 after 0xFFFF and the loop would not end.
    for (UINT atom = MAXINTATOM; atom <= 0xFFFF; ++atom)
        count += GlobalGetAtomNameW(static_cast<ATOM>(atom), name, 256) != 0;
    return count;
}

long long HeapBytes() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 8);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    long long bytes = 0;
    for (HANDLE heap : heaps) {
        // The lock keeps other threads from changing the heap during the walk; a heap that cannot
        // be locked adds nothing to the sum.
        if (!HeapLock(heap)) continue;
        // A zeroed entry tells HeapWalk to start at the heap's beginning; later calls continue
        // from what it holds.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        HeapUnlock(heap);
    }
    return bytes;
}

std::vector<std::string> ComponentNames(HWND window) {
    std::vector<std::string> names;
    Walk(window, [&](HWND w) {
        const std::string name = ComponentName(w);
        if (!name.empty()) names.push_back(name);
    });
    return names;
}

std::vector<std::wstring> ClassesOf(HMODULE module, HWND window) {
    // The set drops repeats, so ten windows of one class give one name, and returns the names
    // sorted.
    std::set<std::wstring> classes;
    Walk(window, [&](HWND w) {
        wchar_t name[256] = {};
        if (reinterpret_cast<HMODULE>(GetClassLongPtrW(w, GCLP_HMODULE)) == module && GetClassNameW(w, name, 256))
            classes.insert(name);
    });
    return {classes.begin(), classes.end()};
}

Held Holding() {
    return {ProcessHandles(), FirstFreeTlsSlot(), ThreadWindows(GetCurrentThreadId()), GlobalAtoms(),
            CountGdiObjects(), HeapBytes()};
}

std::string Describe(const Held& h) {
    return "handles " + std::to_string(h.handles) + ", first free TLS slot " + std::to_string(h.tlsSlot) +
           ", windows " + std::to_string(h.windows) + ", atoms " + std::to_string(h.atoms) + ", fonts " +
           std::to_string(h.gdi.fonts) + ", bitmaps " + std::to_string(h.gdi.bitmaps) + ", brushes " +
           std::to_string(h.gdi.brushes) + ", GDI objects " + std::to_string(h.gdi.all) + ", heap bytes " +
           std::to_string(h.heapBytes);
}

}  // namespace wt

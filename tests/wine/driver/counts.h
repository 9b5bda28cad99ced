// What the process holds of the system, counted where Wine keeps it: its
// GetGuiResources says 0 and its GetProcessHandleCount 0, so each count
// reads the table behind it instead. A count that cannot be read is -1.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace wt {

// The process's kernel handles.
int ProcessHandles();

// The lowest thread-local slot free: it moves up when a slot is kept.
int FirstFreeTlsSlot();

// Every window of the thread: top-level, children and message-only ones.
int ThreadWindows(DWORD thread);

// The process's own GDI objects (stock objects left out), by kind.
struct GdiObjects {
    int fonts = -1, bitmaps = -1, brushes = -1, all = -1;
};
GdiObjects CountGdiObjects();

// The names of those that are atoms of the global atom table.
std::vector<std::string> GlobalAtomsAmong(const std::vector<std::string>& names);

// The string atoms of the global atom table, of every process of the session.
int GlobalAtoms();

// The bytes that the process's heaps have handed out and not taken back:
// what its code allocated, without the pages a heap keeps for later.
long long HeapBytes();

// The names of every component window under a window, the window's own too.
std::vector<std::string> ComponentNames(HWND window);

// The classes of the windows under a window (the window's own too) that
// the module registered.
std::vector<std::wstring> ClassesOf(HMODULE module, HWND window);

// All of the counts at once, the windows those of the calling thread.
struct Held {
    int handles = 0, tlsSlot = 0, windows = 0, atoms = 0;
    GdiObjects gdi;
    long long heapBytes = 0;
};
Held Holding();
std::string Describe(const Held& held);

}  // namespace wt

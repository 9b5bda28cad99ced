#include "shape.h"

#include "containers.h"

namespace tk::win32 {

ShapePeer::ShapePeer(TShape& shape) : WindowPeer(shape, CreateChild(shape, OwnClass(L"TShape"), 0)) {}

// The system's painting erases the background, which is all a shape shows.
bool ShapePeer::OnMessage(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_ERASEBKGND) return false;
    FillBackground(Window(), reinterpret_cast<HDC>(wp), ToColorRef(Control().Color));
    result = TRUE;
    return true;
}

void ShapePeer::SendToBack() {
    SetWindowPos(Window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace tk::win32

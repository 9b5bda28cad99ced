/*
 * Shows a picture in two steps: the erase message fills the window with the control's colour, then
 * WM_PAINT draws the bitmap over it when there is one.
 */
#include "image.h"

#include "containers.h"

namespace tk::win32 {

ImagePeer::ImagePeer(TImage& image) : WindowPeer(image, CreateChild(image, OwnClass(L"TImage"), 0)), image_(image) {}

bool ImagePeer::OnMessage(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_ERASEBKGND:
        // Only a place without a picture shows this.
        FillBackground(Window(), reinterpret_cast<HDC>(wp), ToColorRef(Control().Color));
        result = TRUE;
        return true;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even for an empty picture: they validate the window, which
        // would otherwise get WM_PAINT again and again.
        HDC dc = BeginPaint(Window(), &ps);
        const TBitmap& picture = image_.Picture;
        if (!picture.Empty()) DrawBitmap(dc, picture, 0, picture.Width, 0, 0);
        EndPaint(Window(), &ps);
        return true;
    }
    default: return false;
    }
}

}  // namespace tk::win32

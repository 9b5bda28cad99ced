// Speed buttons: painted face, glyph and caption side by side, centred
// together, so a wide caption pushes the glyph aside.
#include "speed_button.h"

#include "containers.h"

namespace tk::win32 {

namespace {

constexpr int kGlyphCaptionGap = 4;

COLORREF Darker(COLORREF c) {
    return RGB(GetRValue(c) * 3 / 4, GetGValue(c) * 3 / 4, GetBValue(c) * 3 / 4);
}

}  // namespace

SpeedButtonPeer::SpeedButtonPeer(TSpeedButton& button)
    : WindowPeer(button, CreateChild(button, OwnClass(L"TSpeedButton"), 0)), button_(button) {
    if (!button.ShowHint || button.Hint.empty()) return;
    // The form's tooltip control shows the hints of all its buttons.
    auto* form = dynamic_cast<FormPeer*>(FromWindow(GetAncestor(Window(), GA_ROOT)));
    if (!form) return;
    tooltips_ = form->Tooltips();
    std::wstring text = Widen(button.Hint);
    TTTOOLINFOW tool = Tool();
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.lpszText = text.data();
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

SpeedButtonPeer::~SpeedButtonPeer() { RemoveTool(); }

TTTOOLINFOW SpeedButtonPeer::Tool() const {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Window();
    tool.uId = reinterpret_cast<UINT_PTR>(Window());
    return tool;
}

void SpeedButtonPeer::RemoveTool() {
    // When the form's window takes ours along, its tooltip control has gone first.
    if (tooltips_ && IsWindow(tooltips_)) {
        TTTOOLINFOW tool = Tool();
        SendMessageW(tooltips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    tooltips_ = nullptr;
}

void SpeedButtonPeer::Changed(Change what) {
    WindowPeer::Changed(what);
    // Our own class does not repaint for a new window text.
    if (what == Change::Text) InvalidateRect(Window(), nullptr, FALSE);
}

bool SpeedButtonPeer::Inside(LPARAM at) const {
    RECT client;
    GetClientRect(Window(), &client);
    const POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    return PtInRect(&client, p);
}

bool SpeedButtonPeer::OnMessage(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case WM_LBUTTONDOWN:
        SetCapture(Window());
        tracking_ = beingPressed_ = true;
        InvalidateRect(Window(), nullptr, FALSE);
        return true;
    case WM_MOUSEMOVE:
        if (tracking_) {
            if (Inside(lp) != beingPressed_) {
                beingPressed_ = !beingPressed_;
                InvalidateRect(Window(), nullptr, FALSE);
            }
        } else if (!hot_) {
            hot_ = true;
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Window(), 0};
            TrackMouseEvent(&leave);
            InvalidateRect(Window(), nullptr, FALSE);
        }
        return true;
    case WM_MOUSELEAVE:
        hot_ = false;
        InvalidateRect(Window(), nullptr, FALSE);
        return true;
    case WM_LBUTTONUP: {
        if (!tracking_) return true;
        const bool click = Inside(lp);
        ReleaseCapture();  // ends the tracking through WM_CAPTURECHANGED
        if (click) button_.UserClick();
        return true;
    }
    case WM_CAPTURECHANGED:
        tracking_ = beingPressed_ = false;
        InvalidateRect(Window(), nullptr, FALSE);
        return true;
    case WM_DESTROY:
        RemoveTool();
        return false;
    case BM_GETCHECK:  // the pressed state, as a check box answers it
        result = button_.Down() ? BST_CHECKED : BST_UNCHECKED;
        return true;
    case WM_ERASEBKGND:
        result = TRUE;  // the face is painted whole in WM_PAINT
        return true;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Window(), &ps);
        RECT client;
        GetClientRect(Window(), &client);
        Paint(dc, client);
        EndPaint(Window(), &ps);
        return true;
    }
    default: return false;
    }
}

void SpeedButtonPeer::Paint(HDC dc, const RECT& client) {
    // Glyph first, then the caption, the two centred together in the face.
    const TBitmap& glyph = button_.Glyph;
    const int images = button_.NumGlyphs > 0 ? button_.NumGlyphs : 1;
    const int imageWidth = glyph.Empty() ? 0 : glyph.Width / images;
    const std::wstring caption = Widen(button_.Caption());
    HGDIOBJ oldFont = SelectObject(dc, FontHandle(button_.Font));
    SIZE text{0, 0};
    if (!caption.empty()) GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    const int gap = imageWidth > 0 && text.cx > 0 ? kGlyphCaptionGap : 0;
    const int left = (client.right - (imageWidth + gap + text.cx)) / 2;
    const int top = (client.bottom - glyph.Height) / 2;
    // The images stand side by side in the glyph.
    if (imageWidth > 0) DrawBitmap(dc, glyph, button_.GlyphImage(beingPressed_) * imageWidth, imageWidth, left, top);

    // The face around the opaque glyph: no pixel is painted twice, so a
    // repaint does not flicker.
    const bool sunken = beingPressed_ || button_.Down();
    const COLORREF colour = ToColorRef(button_.Color);
    RECT face = client;
    const int saved = SaveDC(dc);
    if (imageWidth > 0) ExcludeClipRect(dc, left, top, left + imageWidth, top + glyph.Height);
    HBRUSH brush = CreateSolidBrush(sunken ? Darker(colour) : colour);
    FillRect(dc, &face, brush);
    DeleteObject(brush);
    RestoreDC(dc, saved);

    if (!caption.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(button_.Font.Color));
        TextOutW(dc, left + imageWidth + gap, (client.bottom - text.cy) / 2, caption.c_str(),
                 static_cast<int>(caption.size()));
    }
    SelectObject(dc, oldFont);

    // Flat: no frame at rest, a thin raised one under the pointer, sunken when pressed.
    if (sunken)
        DrawEdge(dc, &face, BDR_SUNKENOUTER, BF_RECT);
    else if (hot_)
        DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT);
}

}  // namespace tk::win32

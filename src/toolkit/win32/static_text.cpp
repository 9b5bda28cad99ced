/*
 * Translates alignment and border into window styles, which are read once, when the window is
 * created.
 */
#include "static_text.h"

namespace tk::win32 {

namespace {

DWORD Style(const TStaticText& text) {
    // SS_NOPREFIX keeps an ampersand visible instead of underlining the next letter.
    DWORD style = SS_NOPREFIX | (text.Centred ? SS_CENTER : SS_LEFT);
    if (text.BorderStyle == TBorder::Single) style |= WS_BORDER;
    if (text.BorderStyle == TBorder::Sunken) style |= SS_SUNKEN;
    return style;
}

}  // namespace

StaticTextPeer::StaticTextPeer(TStaticText& text) : WindowPeer(text, CreateChild(text, L"STATIC", Style(text))) {}

}  // namespace tk::win32

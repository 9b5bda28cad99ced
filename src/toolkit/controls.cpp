/*
 * Gives the controls their behaviour: a setter stores the new state and then notifies the peer, if
 * one is attached. Layout runs from parent to child: changed bounds call Realign, which sets the
 * children's bounds and so recurses down the tree. Text takes two paths: StoreText only keeps and
 * mirrors it, while SetText and the combo box's user actions go on to TextChanged and OnChange.
 * Page numbers count the tab sheets among the children, tab numbers only those with TabVisible.
 */
#include "controls.h"

#include "files.h"

#include "core/letter_case.h"
#include "jpeg_decode.h"

#include <algorithm>

namespace tk {

TControl::TControl(TComponent* owner, String name) : TComponent(owner, std::move(name)) {}

TControl::~TControl() {
    peer_.reset();
    SetParent(nullptr);
}

// The control joins at the end of the new parent's list, so setting the same parent again moves it
// last in the order Realign works through.
void TControl::SetParent(TWinControl* parent) {
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
}

void TControl::SetBounds(const TRect& r) {
    if (r == bounds_) return;
    bounds_ = r;
    Notify(Change::Bounds);
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
}

// The design rectangle must be stored first: SetBounds realigns the children, and Realign measures
// growth against it.
void TControl::SetDesignBounds(const TRect& r) {
    design_ = r;
    SetBounds(r);
}

void TControl::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Notify(Change::Visible);
}

void TControl::SetText(const String& text) {
    if (text == text_) return;
    StoreText(text);
    TextChanged();
}

void TControl::StoreText(const String& text) {
    text_ = text;
    Notify(Change::Text);
}

void TControl::TextChanged() {
    if (OnChange) OnChange(this);
}

void TControl::UserClick() {
    if (OnClick) OnClick(this);
}

TWinControl::~TWinControl() {
    // Children that outlive their parent no longer point at it.
    for (TControl* c : controls_) c->parent_ = nullptr;
}

void TWinControl::Realign() {
    const TRect client = ClientRect();
    int top = client.Top, bottom = client.Top + client.Height;
    // Edge-aligned controls take their strips first, in creation order.
    for (TControl* c : controls_) {
        const TRect d = c->DesignBounds();
        if (c->Align == TAlign::Top) {
            c->SetBounds({client.Left, top, client.Width, d.Height});
            top += d.Height;
        } else if (c->Align == TAlign::Bottom) {
            bottom -= d.Height;
            c->SetBounds({client.Left, bottom, client.Width, d.Height});
        }
    }
    // How much larger the client area is than at design time.
    const int growX = client.Width - (DesignBounds().Width - (Width() - client.Width));
    // The frame cancels out, leaving Height() minus the design height. A page control designed 200
    // high and now 260 has client heights of 172 and 232, so growY is 60.
    const int growY = client.Height - (DesignBounds().Height - (Height() - client.Height));
    for (TControl* c : controls_) {
        const TRect d = c->DesignBounds();
        switch (c->Align) {
        // Needs the finished strips of the first loop. In a client area 100 high, a top strip of
        // 20 and a bottom one of 10 leave 70, starting at 20.
        case TAlign::Client: c->SetBounds({client.Left, top, client.Width, bottom - top}); break;
        case TAlign::None:
            if (c->KeepCentred)
                c->SetBounds({d.Left + growX / 2, d.Top + growY / 2, d.Width, d.Height});
            else if (c->AnchorRight)
                c->SetBounds({d.Left, d.Top, d.Width + growX, d.Height});
            break;
        default: break;
        }
    }
}

String TStrings::JoinedText() const {
    std::size_t size = 0;
    for (const String& line : lines_) size += line.size() + 2;
    // Copied straight into the text, sized once.
    String text(size, '\0');
    char* at = text.data();
    for (const String& line : lines_) {
        at = std::copy(line.begin(), line.end(), at);
        *at++ = '\r';
        *at++ = '\n';
    }
    return text;
}

void TMemo::Clear() {
    lines_.Clear();
    Notify(Change::Lines);
}

void TMemo::Add(String line) {
    lines_.Add(std::move(line));
    Notify(Change::Lines);
}

void TMemo::SaveToFile(const String& path) const { WriteNewFile(path, lines_.JoinedText()); }

// Sends no notification, unlike Clear and Add, as the edit comes from the back end. Empty text
// gives no lines at all, while a text ending in CR LF gives an empty last line.
void TMemo::UserEdit(const String& text) {
    lines_.Clear();
    if (text.empty()) return;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        // When no CR LF is left, end is npos and the count exceeds the remaining text; substr then
        // stops at the end of the text.
        lines_.Add(text.substr(start, end - start));
        if (end == String::npos) return;
        start = end + 2;
    }
}

// Drops the selection but keeps the text, which may then match no item.
void TComboBox::SetItems(const std::vector<String>& items) {
    Items.Clear();
    for (const String& s : items) Items.Add(s);
    itemIndex_ = -1;
    Notify(Change::Items);
}

// An index outside the list counts as -1, which clears the text as well as the selection.
void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= Items.Count()) index = -1;
    itemIndex_ = index;
    StoreText(index >= 0 ? Items[index] : String());
    Notify(Change::ItemIndex);
}

void TComboBox::UserSelect(int index) {
    SetItemIndex(index);
    TextChanged();
}

// With the items Paris and Porto, typing "po" selects index 1 and the text becomes "Porto".
// Without a match the typed text stays and the selection is dropped. The change handler runs
// either way, even if the text ends up the same.
String TComboBox::UserEdit(const String& typed) {
    const String prefix = core::UpperCase(typed);
    int found = -1;
    // An empty prefix would match the first item, so emptying the field would select it.
    if (!typed.empty())
        for (int i = 0; i < Items.Count() && found < 0; ++i)
            if (core::UpperCase(Items[i]).compare(0, prefix.size(), prefix) == 0) found = i;
    if (found >= 0) {
        SetItemIndex(found);
    } else {
        itemIndex_ = -1;
        StoreText(typed);
    }
    TextChanged();
    return Text();
}

void TComboBox::UserErase(const String& text) {
    itemIndex_ = -1;
    StoreText(text);
    TextChanged();
}

void TSpeedButton::SetDown(bool down) {
    if (down == down_) return;
    if (!down && GroupIndex != 0 && !AllowAllUp) return;
    if (down && GroupIndex != 0 && Parent()) {
        for (TControl* c : Parent()->Controls()) {
            auto* other = dynamic_cast<TSpeedButton*>(c);
            if (other && other != this && other->GroupIndex == GroupIndex && other->down_) {
                // Written directly, because SetDown(false) refuses to release a button in a group
                // without AllowAllUp.
                other->down_ = false;
                other->Notify(Change::Down);
            }
        }
    }
    down_ = down;
    Notify(Change::Down);
}

// With three images, a held button asks for image 3, which does not exist, and shows image 0; one
// being pressed shows image 2.
int TSpeedButton::GlyphImage(bool beingPressed) const {
    const int image = beingPressed ? 2 : down_ ? 3 : 0;
    return image < NumGlyphs ? image : 0;
}

// The state changes before the click handler runs, so the handler sees the new Down().
void TSpeedButton::UserClick() {
    if (GroupIndex != 0) SetDown(AllowAllUp ? !down_ : true);
    TControl::UserClick();
}

void TImage::LoadJpeg(const std::string& bytes) {
    DecodedImage image = DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Picture.Width = image.width;
    Picture.Height = image.height;
    Picture.Bgra = std::move(image.bgra);
    Notify(Change::Look);
}

void TProgressBar::SetMax(int max) {
    if (max < min_) return;
    max_ = max;
    Notify(Change::Progress);
}

void TProgressBar::SetPosition(int position) {
    // Kept as set; the system's bar draws it within its range.
    position_ = position;
    Notify(Change::Progress);
}

// A control of 300 by 200 leaves its pages 292 by 172, placed at 4, 24.
TRect TPageControl::ClientRect() const {
    return {Border, TabHeight, Width() - 2 * Border, Height() - TabHeight - Border};
}

int TPageControl::PageCount() const {
    int n = 0;
    for (TControl* c : Controls())
        if (dynamic_cast<TTabSheet*>(c)) ++n;
    return n;
}

// Children that are not tab sheets are skipped in the count; an index outside the pages gives
// null.
TTabSheet* TPageControl::Pages(int index) const {
    int n = 0;
    for (TControl* c : Controls())
        if (auto* page = dynamic_cast<TTabSheet*>(c))
            if (n++ == index) return page;
    return nullptr;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= PageCount() || index == activePage_) return;
    activePage_ = index;
    for (int i = 0; i < PageCount(); ++i) Pages(i)->SetVisible(i == activePage_);
    Notify(Change::ActivePage);
}

void TPageControl::SelectNextPage(bool forward) {
    const int n = PageCount();
    for (int step = 1; step < n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n: going back
        // from page 0 of 3 gives -1, then 2.
        const int i = ((activePage_ + (forward ? step : -step)) % n + n) % n;
        if (Pages(i)->TabVisible) {
            SetActivePageIndex(i);
            return;
        }
    }
}

// With pages 0, 1 and 2 and page 1's tab hidden, tab 1 is page 2. TabOfPage reverses this: page 2
// gives 1, and the hidden page 1 gives -1.
int TPageControl::PageOfTab(int tab) const {
    for (int i = 0, shown = 0; i < PageCount(); ++i)
        if (Pages(i)->TabVisible && shown++ == tab) return i;
    return -1;
}

int TPageControl::TabOfPage(int page) const {
    int shown = 0;
    for (int i = 0; i < page; ++i)
        if (Pages(i)->TabVisible) ++shown;
    return Pages(page) && Pages(page)->TabVisible ? shown : -1;
}

}  // namespace tk

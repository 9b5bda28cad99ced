// Controls of the window toolkit. Each control holds its own state; a back
// end peer, created when the window is shown, mirrors that state on screen
// and reports the user's actions back through the User* methods.
#pragma once

#include "component.h"

#include <cstdint>
#include <vector>

namespace tk {

class TWinControl;

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const TRect& o) const {
        return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
    }
};

// RGB colour, or one of the system colours below.
using TColor = std::uint32_t;
constexpr TColor RGBColor(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr TColor clSystemFlag = 0x80000000u;
constexpr TColor clDesktop = clSystemFlag | 1;     // COLOR_DESKTOP
constexpr TColor clBtnFace = clSystemFlag | 15;    // COLOR_BTNFACE
constexpr TColor clBtnText = clSystemFlag | 18;    // COLOR_BTNTEXT
constexpr TColor clWindow = clSystemFlag | 5;      // COLOR_WINDOW
constexpr TColor clWindowText = clSystemFlag | 8;  // COLOR_WINDOWTEXT
constexpr TColor clWhite = RGBColor(255, 255, 255);

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;

struct TFont {
    String Name = "MS Sans Serif";
    int Height = 11;  // pixels at 96 dpi: of the characters, or of the whole cell
    bool CellHeight = false;  // Height includes the font's internal leading
    bool Bold = false;
    TColor Color = clWindowText;
};

enum class TAlign { None, Top, Bottom, Client };

// What changed in a control, so that its peer can mirror it.
enum class Change { Text, Bounds, Visible, Look, Items, ItemIndex, Lines, Progress, Down, ActivePage, Cursor };

class TControl;

class IControlPeer {
public:
    virtual ~IControlPeer() = default;
    virtual void Changed(Change what) = 0;
};

class TControl : public TComponent {
public:
    TControl(TComponent* owner, String name);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    const TRect& BoundsRect() const { return bounds_; }
    void SetBounds(const TRect& r);
    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }

    // Design rectangle and placement rules; the parent computes BoundsRect from them.
    TAlign Align = TAlign::None;
    bool AnchorRight = false;   // keeps its distance to the parent's right edge
    bool KeepCentred = false;   // keeps its centre where it was, at its design size
    void SetDesignBounds(const TRect& r);
    const TRect& DesignBounds() const { return design_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Caption of buttons and static texts, text of edit boxes.
    const String& Text() const { return text_; }
    // Writes the text; the change handler runs only when the text differs.
    void SetText(const String& text);
    const String& Caption() const { return text_; }
    void SetCaption(const String& text) { SetText(text); }

    TFont Font;
    TColor Color = clBtnFace;
    TCursor Cursor = crDefault;
    String Hint;
    bool ShowHint = false;
    bool TabStop = false;
    int Tag = 0;  // the window's own number for the control; the skin passes over 99
    void LookChanged() { Notify(Change::Look); }

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

    // A user's click, as the back end reports it.
    virtual void UserClick();

    IControlPeer* Peer() const { return peer_.get(); }
    void AttachPeer(std::unique_ptr<IControlPeer> peer) { peer_ = std::move(peer); }
    void DetachPeer() { peer_.reset(); }

protected:
    void Notify(Change what) {
        if (peer_) peer_->Changed(what);
    }
    // Stores a new text without running the change handler.
    void StoreText(const String& text);
    virtual void TextChanged();

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    TRect design_;
    TRect bounds_;
    bool visible_ = true;
    String text_;
    std::unique_ptr<IControlPeer> peer_;
};

class TWinControl : public TControl {
public:
    using TControl::TControl;
    ~TWinControl() override;
    const std::vector<TControl*>& Controls() const { return controls_; }
    // Client size; the page control's pages are smaller than the control.
    virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    // Places the aligned, anchored and centred children for the current size.
    void Realign();

private:
    friend class TControl;
    std::vector<TControl*> controls_;
};

enum class TBevel { None, Raised };
class TPanel : public TWinControl {
public:
    using TWinControl::TWinControl;
    TBevel BevelOuter = TBevel::Raised;
};

class TShape : public TControl {
public:
    using TControl::TControl;
    // Filled with Color, no outline.
};

enum class TBorder { None, Single, Sunken };
class TStaticText : public TControl {
public:
    using TControl::TControl;
    TBorder BorderStyle = TBorder::None;
    bool Centred = false;
};

class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;
    // The user's edit of the text, as the back end reports it.
    void UserEdit(const String& text) { SetText(text); }
};

// Ordered list of text lines.
class TStrings {
public:
    void Clear() { lines_.clear(); }
    void Add(String line) { lines_.push_back(std::move(line)); }
    int Count() const { return static_cast<int>(lines_.size()); }
    const String& operator[](int i) const { return lines_.at(static_cast<std::size_t>(i)); }
    const std::vector<String>& Lines() const { return lines_; }
    // Lines joined, each ended by CR LF.
    String JoinedText() const;

private:
    std::vector<String> lines_;
};

class TMemo : public TWinControl {
public:
    using TWinControl::TWinControl;
    bool BothScrollBars = false;  // lines are never wrapped
    bool Centred = false;
    // Clearing and adding go through the memo so that a shown memo follows.
    void Clear();
    void Add(String line);
    const TStrings& Lines() const { return lines_; }
    // Writes the lines to a new file, each ended by CR LF.
    void SaveToFile(const String& path) const;
    // The user's edit of the whole text, as the back end reports it: each
    // CR LF starts a new line.
    void UserEdit(const String& text);

private:
    TStrings lines_;
};

class TComboBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    int DropDownCount = 8;
    TStrings Items;
    void SetItems(const std::vector<String>& items);
    int ItemIndex() const { return itemIndex_; }
    // From code: selects the item and shows its text; runs no handler.
    void SetItemIndex(int index);
    // The user's choice of an item in the list.
    void UserSelect(int index);
    // The user's edit of the text field: completes to the first item that
    // begins with the typed text, whatever its case, and selects it.
    // Returns the completed text.
    String UserEdit(const String& typed);
    // The user's deletion in the text field: the text stays as it is left,
    // completed to nothing, with no item selected.
    void UserErase(const String& text);

private:
    int itemIndex_ = -1;
};

class TButton : public TWinControl {
public:
    using TWinControl::TWinControl;
};

// Bitmap held as 32-bit BGRA rows, top-down.
struct TBitmap {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Bgra;
    bool Empty() const { return Width == 0 || Height == 0; }
};

class TSpeedButton : public TControl {
public:
    using TControl::TControl;
    TBitmap Glyph;
    int NumGlyphs = 1;
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Flat = false;
    bool Transparent = true;
    bool Down() const { return down_; }
    // Pressing releases the group's other button; a group that does not
    // allow all up never releases its pressed button.
    void SetDown(bool down);
    void UserClick() override;
    // The glyph's image to show: its images stand side by side in the order
    // up, disabled, being pressed, held pressed; a state without its own
    // image shows the first.
    int GlyphImage(bool beingPressed) const;

private:
    bool down_ = false;
};

class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;
};

class TImage : public TControl {
public:
    using TControl::TControl;
    TBitmap Picture;
    // Decodes a JPEG stream into the picture; a damaged one raises
    // JpegError and leaves the picture as it was.
    void LoadJpeg(const std::string& bytes);
};

class TProgressBar : public TWinControl {
public:
    using TWinControl::TWinControl;
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // A maximum below the minimum is refused, as the system's bar does.
    void SetMax(int max);
    void SetPosition(int position);

private:
    int min_ = 0, max_ = 100, position_ = 0;
};

class TTabSheet : public TWinControl {
public:
    using TWinControl::TWinControl;
    bool TabVisible = true;
};

class TPageControl : public TWinControl {
public:
    using TWinControl::TWinControl;
    TRect ClientRect() const override;
    int PageCount() const;
    TTabSheet* Pages(int index) const;
    int ActivePageIndex() const { return activePage_; }
    void SetActivePageIndex(int index);
    // The next or previous page whose tab is shown, as Ctrl+Tab moves.
    void SelectNextPage(bool forward);
    // Page shown under the given visible tab (tabs count only shown pages).
    int PageOfTab(int tab) const;
    int TabOfPage(int page) const;
    static constexpr int TabHeight = 24;
    static constexpr int Border = 4;

private:
    int activePage_ = 0;
};

class TForm;

}  // namespace tk

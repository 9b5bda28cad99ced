#include "skin.h"

#include "forms.h"
#include "platform.h"
#include "shell_controls.h"

#include "core/convert.h"
#include "core/errors.h"

#include <map>

namespace tk {

namespace {

const char kSignature[] = "QuendralSkin 1";
// Far above any skin of ours; a longer file is of another format.
constexpr std::size_t kSkinFileLimit = 64 * 1024;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<TColor> ParseColour(const String& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        rgb[i] = static_cast<unsigned>(high * 16 + low);
    }
    return RGBColor(rgb[0], rgb[1], rgb[2]);
}

bool ParseFont(const String& text, TFont& font) {
    const std::size_t comma = text.rfind(',');
    // A face name the system takes: 1 to 31 characters.
    if (comma == String::npos || comma == 0 || comma > 31) return false;
    const String height = text.substr(comma + 1);
    if (height.empty() || height.size() > 2) return false;
    for (char c : height)
        if (c < '0' || c > '9') return false;
    font.Name = text.substr(0, comma);
    font.Height = core::StrToInt(height);
    return font.Height >= 6 && font.Height <= 72;
}

bool Default(const TFont& font) {
    const TFont plain;
    return font.Name == plain.Name && font.Height == plain.Height;
}

constexpr int kUnskinnedTag = 99;

// The kinds of control the skin paints, besides the main form: the page
// control with its pages (the tabs), panels, edit boxes (a memo is a
// multi-line one), combo boxes (the shell folder one too), buttons, speed
// buttons, group boxes and progress bars. Static texts, shapes, images, the
// shell folder tree and the browser keep their own look.
bool Skinned(const TControl& c) {
    if (c.Tag == kUnskinnedTag) return false;
    return dynamic_cast<const TPageControl*>(&c) || dynamic_cast<const TTabSheet*>(&c) ||
           dynamic_cast<const TPanel*>(&c) || dynamic_cast<const TEdit*>(&c) || dynamic_cast<const TMemo*>(&c) ||
           dynamic_cast<const TComboBox*>(&c) || dynamic_cast<const TShellComboBox*>(&c) ||
           dynamic_cast<const TButton*>(&c) || dynamic_cast<const TSpeedButton*>(&c) ||
           dynamic_cast<const TGroupBox*>(&c) || dynamic_cast<const TProgressBar*>(&c);
}

void Paint(TControl& control, const TSkin& skin) {
    if (control.Color == clBtnFace) control.Color = skin.Face;
    else if (control.Color == clWindow) control.Color = skin.Field;
    if (control.Font.Color == clWindowText || control.Font.Color == clBtnText) control.Font.Color = skin.Text;
    if (Default(control.Font)) {
        control.Font.Name = skin.Font.Name;
        control.Font.Height = skin.Font.Height;
    }
    control.LookChanged();
}

}  // namespace

std::optional<TSkin> ParseSkin(const std::string& bytes) {
    std::map<String, String> entries;
    std::size_t start = 0;
    for (int number = 0; start <= bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        String line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 0) {
            if (line != kSignature) return std::nullopt;
            continue;
        }
        if (line.empty() || line[0] == ';') continue;
        const std::size_t equals = line.find('=');
        if (equals == String::npos) return std::nullopt;
        if (!entries.emplace(line.substr(0, equals), line.substr(equals + 1)).second) return std::nullopt;
    }
    if (entries.size() != 4) return std::nullopt;
    TSkin skin;
    const auto face = ParseColour(entries["face"]), field = ParseColour(entries["field"]),
               text = ParseColour(entries["text"]);
    if (!face || !field || !text || !ParseFont(entries["font"], skin.Font)) return std::nullopt;
    skin.Face = *face;
    skin.Field = *field;
    skin.Text = *text;
    return skin;
}

void TSkinData::SetSkinFile(const String& path) {
    skinFile_ = path;
    const auto bytes = CurrentPlatform().Files->ReadFile(path, kSkinFileLimit);
    skin_ = bytes ? ParseSkin(*bytes) : std::nullopt;
    if (!skin_) LoadSkinFromStore(0);
}

void TSkinData::LoadSkinFromStore(int index) {
    if (!SkinStore || index < 0 || index >= static_cast<int>(SkinStore->Items.size()))
        throw core::Exception(core::FormatMessage("Index de liste hors limites (%s)", core::IntToStr(index)));
    const auto bytes = CurrentPlatform().Resources->Data(SkinStore->Items[static_cast<std::size_t>(index)]);
    skin_ = bytes ? ParseSkin(*bytes) : std::nullopt;
}

void TSkinData::SetActive(bool active) {
    active_ = active;
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!active_ || !skin_ || !form) return;
    Paint(*form, *skin_);
    for (TControl* control : form->AllControls())
        if (Skinned(*control)) Paint(*control, *skin_);
}

}  // namespace tk

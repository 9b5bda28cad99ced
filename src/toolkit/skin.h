// Skins: the window's look read from a skin file or from a skin stored in
// the library. A skin file is Windows-1252 text: the line "QuendralSkin 1",
// then one "key=value" line for each of face, field and text (colours
// "#RRGGBB") and font ("Name,Height", the height in pixels from 6 to 72),
// in any order; empty lines and lines beginning with ";" are skipped.
#pragma once

#include "controls.h"

#include <optional>
#include <vector>

namespace tk {

// A skin replaces the system colours and the default font of the form and
// of the kinds of control it skins; colours and fonts the window chose
// itself stay.
struct TSkin {
    TColor Face = clBtnFace;   // in place of the button-face colour
    TColor Field = clWindow;   // in place of the window colour
    TColor Text = clWindowText;  // in place of the window-text and button-text colours
    TFont Font;                // name and height in place of the default font's
};

// The skin a file's bytes hold, or nothing when they are not one of ours.
std::optional<TSkin> ParseSkin(const std::string& bytes);

class TSkinStore : public TComponent {
public:
    using TComponent::TComponent;
    // The stored skins by index, each kept as a raw data resource of its name.
    std::vector<String> Items;
};

class TSkinData : public TComponent {
public:
    using TComponent::TComponent;
    TSkinStore* SkinStore = nullptr;

    const String& SkinFile() const { return skinFile_; }
    // Loads the skin of that file; a file that cannot be read, is longer
    // than 64 KiB or is not a skin gives stored skin 0.
    void SetSkinFile(const String& path);
    // Loads a stored skin; an index without one raises an error. A stored
    // skin missing from the resources, or not a skin, leaves no skin loaded.
    void LoadSkinFromStore(int index);

    bool Active() const { return active_; }
    // Activating draws the owner form and its controls of the kinds it skins
    // with the loaded skin; a control tagged 99 is left as it is.
    void SetActive(bool active);

private:
    String skinFile_;
    std::optional<TSkin> skin_;
    bool active_ = false;
};

}  // namespace tk

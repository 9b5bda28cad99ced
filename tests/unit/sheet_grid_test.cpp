/*
 * Opens the test window and compares the buttons it creates with the core table: first their
 * owner, parent, place and properties, then their glyphs. Buttons are looked up by the entry's
 * name, and the same name serves as the key of the bitmap resource and of the glyph file.
 */
#include "core/sheet_buttons.h"
#include "test_files.h"
#include "test_window.h"
#include "toolkit/dib_decode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ut::SheetButton;

TEST(SheetGrid, ButtonsStandOnPanel35AsTheTableSays) {
    ut::TestWindow w;
    const quendral::TForm1& form = w.Open();
    const tk::TComponent* panel35 = form.FindComponent("Panel35");
    ASSERT_NE(panel35, nullptr);
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        SCOPED_TRACE(entry.name);
        tk::TSpeedButton* b = SheetButton(form, entry.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Owner(), &form);
        EXPECT_EQ(b->Parent(), panel35);
        EXPECT_EQ(b->BoundsRect(), (tk::TRect{entry.rect.left, entry.rect.top, entry.rect.width, entry.rect.height}));
        EXPECT_EQ(b->NumGlyphs, entry.imageCount);
        EXPECT_EQ(b->Hint, entry.hint);
        EXPECT_TRUE(b->ShowHint);
        EXPECT_TRUE(b->Flat);
        EXPECT_FALSE(b->Transparent);
        // One shared group with AllowAllUp off makes the buttons exclusive: pressing one releases
        // the others, and a click on the pressed one leaves it down.
        EXPECT_EQ(b->GroupIndex, 1);
        EXPECT_FALSE(b->AllowAllUp);
        EXPECT_EQ(b->Caption(), "");
        EXPECT_EQ(b->Down(), entry.sheet == 1) << "only s1 is pressed at creation";
    }
    EXPECT_EQ(form.FindComponent("s160"), nullptr);
    int speedButtons = 0;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (dynamic_cast<tk::TSpeedButton*>(form.Components(i))) ++speedButtons;
    EXPECT_EQ(speedButtons, static_cast<int>(core::SheetButtons().size())) << "the sheet buttons are the only ones";
}

// A glyph file as the resource compiler keeps it: without its file header.
tk::TBitmap ReadGlyphFile(const std::string& name) {
    const std::string file = ut::ResourceFile("glyphs/" + name + ".bmp");
    // A bitmap file starts with a 14-byte header marked "BM"; the decoder is handed what follows,
    // beginning with the info header.
    constexpr std::size_t kFileHeader = 14;
    if (file.size() < kFileHeader || file.compare(0, 2, "BM") != 0) {
        // This failure is not fatal, as the function must still return a bitmap; the empty one
        // then fails the size check for that button.
        ADD_FAILURE() << "no bitmap file for " << name;
        return {};
    }
    return tk::DecodeDib(reinterpret_cast<const std::uint8_t*>(file.data()) + kFileHeader, file.size() - kFileHeader);
}

TEST(SheetGrid, EachButtonShowsTheGlyphNamedAfterItOfTheTablesSize) {
    ut::TestWindow w;
    for (const core::SheetButtonEntry& entry : core::SheetButtons())
        w.platform.Resources.Bitmaps[entry.name] = ReadGlyphFile(entry.name);
    // The bitmaps must be in the resources by now, because the buttons take their glyphs while the
    // window is opened.
    const quendral::TForm1& form = w.Open();
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        SCOPED_TRACE(entry.name);
        tk::TSpeedButton* b = SheetButton(form, entry.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Glyph.Width, entry.glyphWidth);
        EXPECT_EQ(b->Glyph.Height, entry.glyphHeight);
        EXPECT_EQ(b->Glyph.Bgra, w.platform.Resources.Bitmaps[entry.name].Bgra);
    }
}

}  // namespace

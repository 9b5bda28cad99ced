#include "core/sheet_buttons.h"
#include "plugin/unit1.h"
#include "toolkit/dib_decode.h"
#include "toolkit/memory/memory_platform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

tk::TSpeedButton* SheetButton(const tk::TForm& form, const std::string& name) {
    return dynamic_cast<tk::TSpeedButton*>(form.FindComponent(name));
}

TEST(SheetGrid, ButtonsStandOnPanel35AsTheTableSays) {
    tk::MemoryPlatform platform;
    quendral::TForm1 form(nullptr);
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
    const std::string path = std::string(GLYPHS_DIR) + "/" + name + ".bmp";
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::size_t kFileHeader = 14;
    if (file.size() < kFileHeader || file[0] != 'B' || file[1] != 'M') {
        ADD_FAILURE() << "no bitmap file at " << path;
        return {};
    }
    return tk::DecodeDib(file.data() + kFileHeader, file.size() - kFileHeader);
}

TEST(SheetGrid, EachButtonShowsTheGlyphNamedAfterItOfTheTablesSize) {
    tk::MemoryPlatform platform;
    for (const core::SheetButtonEntry& entry : core::SheetButtons())
        platform.Resources.Bitmaps[entry.name] = ReadGlyphFile(entry.name);
    quendral::TForm1 form(nullptr);
    for (const core::SheetButtonEntry& entry : core::SheetButtons()) {
        SCOPED_TRACE(entry.name);
        tk::TSpeedButton* b = SheetButton(form, entry.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Glyph.Width, entry.glyphWidth);
        EXPECT_EQ(b->Glyph.Height, entry.glyphHeight);
        EXPECT_EQ(b->Glyph.Bgra, platform.Resources.Bitmaps[entry.name].Bgra);
    }
}

}  // namespace

// The library's outer shell on the in-memory back ends: module state at
// load, the run of one window, the error report.
#include "plugin/defobjet.h"
#include "test_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Unit1 is read as it stands, with no reset here, so the expectations hold only while no earlier
// code in the same process has left values in it.
TEST(ModuleState, LoadValuesAreZeroAndEmpty) {
    const quendral::ModuleState& s = quendral::Unit1;
    const core::GridBounds& b = s.GridBounds;
    for (long double v : {b.LatMini, b.LatMaxi, b.LatStep, b.CurrentLat, b.CurrentLong, b.LongMini, b.LongMaxi,
                          b.LongStep})
        EXPECT_EQ(v, 0.0L);
    EXPECT_EQ(s.CurrentSheet, "");
    EXPECT_EQ(s.MapFolder, "");
    EXPECT_EQ(s.SheetFolder, "");
    EXPECT_EQ(s.SheetDocumentId, "");
}

TEST(Exports, TitleAndReturnCode) {
    // Two char pointers are compared here, so both calls must return the same address; the text
    // itself is checked by the next line.
    EXPECT_EQ(InitTitreDll(), InitTitreDll());
    EXPECT_STREQ(InitTitreDll(), "Quendralscope");
    EXPECT_EQ(RetourDll(), -1);
}

TEST(InitStartDll, EachRunShowsAFreshWindowAndFreesIt) {
    ut::TestWindow load;
    int runs = 0;
    // The script runs inside each window's run and ends with the click on BtClose. The counter
    // proves that it was entered, since its expectations would otherwise be skipped unnoticed.
    const auto script = [&](quendral::TForm1& form) {
        ++runs;
        EXPECT_EQ(form.Text(), "Cartes de Quendral BNF/Gallica");
        EXPECT_EQ(form.Owner(), &tk::Application());
        EXPECT_EQ(form.Width(), 742);
        EXPECT_EQ(form.Height(), 551);
        form.BtClose->UserClick();
    };
    load.Run(script);
    load.Run(script);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(tk::Application().ComponentCount(), 0) << "no window outlives its run";
    EXPECT_TRUE(load.Boxes().empty());
}

// The stop is added when the last character sorts after '.', which is 0x2E. The quote (0x27) and
// '-' (0x2D) sort before it and stay bare, while '0' (0x30) and \xE9 get one. \xE9 has to be
// compared as unsigned, because as a signed char it would be negative and sort first. An empty
// message stays empty.
TEST(ErrorBox, FullStopAddedAfterCharactersThatSortAfterIt) {
    // The literals are split after \xE9 because a following 'e' is a hex digit and would be read
    // as part of the escape.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Impossible de cr\xE9""er le fichier C:\\x", "Impossible de cr\xE9""er le fichier C:\\x."},
        {"Type de donn\xE9""es incorrect pour 'SkinName'", "Type de donn\xE9""es incorrect pour 'SkinName'"},
        {"D\xE9j\xE0 fini.", "D\xE9j\xE0 fini."},
        {"fin -", "fin -"},
        {"fin \xE9", "fin \xE9."},
        {"0", "0."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(tk::ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBox, AnErrorThatCannotBeWordedStaysInside) {
    const struct {
        const char* what;
        std::function<void()> fault;
        // How many attempts to show a box fail in a row. With 1 the error's own text is lost and
        // the fixed memory text appears; with 2 that one fails as well and nothing is shown.
        int failingBoxes;
        std::vector<std::string> shown;
    } cases[] = {
        {"an error of no known kind", [] { throw 42; }, 0, {"Exception inconnue."}},
        {"no memory left for the message", [] { throw std::runtime_error("Erreur"); }, 1, {"M\xE9moire insuffisante."}},
        {"none for the fixed text either", [] { throw std::runtime_error("Erreur"); }, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::MemoryPlatform platform;
        platform.Windowing.FailingBoxes = c.failingBoxes;
        EXPECT_NO_THROW(tk::Application().Guarded(c.fault));
        EXPECT_EQ(platform.Windowing.ErrorBoxes, c.shown);
    }
}

// Guarded returns normally after the throw, and the message gains its full stop on the way to the
// box because it ends in a letter.
TEST(ErrorBox, HandlerErrorIsReportedAndTheLoopGoesOn) {
    tk::MemoryPlatform platform;
    tk::Application().Guarded([] { throw std::runtime_error("'x' n'est pas une valeur enti\xE8re correcte"); });
    ASSERT_EQ(platform.Windowing.ErrorBoxes.size(), 1u);
    EXPECT_EQ(platform.Windowing.ErrorBoxes[0], "'x' n'est pas une valeur enti\xE8re correcte.");
}

}  // namespace

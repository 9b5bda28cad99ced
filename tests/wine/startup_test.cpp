// Start-up and the sheet locator on the real window, under a decimal comma
// and a decimal point: the host's place from the real registry, places
// typed and "Sélectionner cette carte" pressed, and the skin chosen.
#include "host_settings.h"
#include "sample_maps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the window shows at one moment, copied into strings so that a test can compare them after
// reading. A control's text stands here as the window formats it, decimal commas and leading
// spaces included.
struct Shown {
    std::string lat, lon, ville, estimate, title, list, dirCartes;
};

Shown Read(wt::Driver& d) {
    // The braces fill Shown by position, and every field is a string, so a text moved out of the
    // order of the fields still compiles and lands in the wrong one.
    return {d.Text("EditLat"), d.Text("EditLong"),   d.Text("PanelVille"), d.Text("PanelNo"),
            d.Text("TextTitre"), d.Text("ComboBoxQuendral"), d.Text("DirCartes")};
}

// A place typed over the edits' texts, then "Sélectionner cette carte".
void PressWith(wt::Driver& d, const std::string& lat, const std::string& lon) {
    wt::Retype(d, "EditLat", lat);
    wt::Retype(d, "EditLong", lon);
    d.Click("BtSelectCarte");
    d.Sync();
}

// GoogleTest builds a new fixture for each test, so no test sees the keys or the plug-in object of
// another. Members are built in order and destroyed in reverse: keys is there before plugin and
// outlasts it.
class Startup : public ::testing::Test {
protected:
    wt::CleanHostKeys keys;
    wt::Plugin plugin;
};

// With the comma, "48,85" and "2,35" give sheet 1 and the threshold 42,9210526. With the point
// both stay empty, whether or not the host's own texts convert, while the place is still shown
// exactly as stored.
TEST_F(Startup, HostPlaceUnderEitherSeparator) {
    const struct {
        const wchar_t* separator;
        const char* lat;
        const char* lon;
        const char* estimate;
        const char* threshold;  // Panel2
    } cases[] = {
        {L",", "48,85", "2,35", " Carte estimée : n° 1", "42,9210526"},
        // The bound texts, written with a comma, do not convert: no estimate either way.
        {L".", "48.85", "2.35", "", ""},
        {L".", "48,85", "2,35", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wt::Narrow(c.separator));
        wt::DecimalSeparator separator(c.separator);
        wt::SetHostPlace(c.lat, c.lon, "Paris");
        // Taken after SetHostPlace, so the test's own writes are in both dumps and a difference
        // can come only from the window's run.
        const std::string before = wt::DumpHostKeys();
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            const Shown s = Read(d);
            EXPECT_EQ(s.lat, c.lat);
            EXPECT_EQ(s.lon, c.lon);
            EXPECT_EQ(s.ville, "Paris");
            EXPECT_EQ(s.estimate, c.estimate);
            EXPECT_EQ(d.Text("Panel2"), c.threshold);
            // Title and list name sheet 1 in the rows without an estimate too, so they are no sign
            // that the place was converted; PanelNo and Panel2 are.
            EXPECT_EQ(s.title, "Carte de Quendral n° 1");
            EXPECT_EQ(s.list, "Carte 1 : Paris");
        });
        EXPECT_EQ(wt::DumpHostKeys(), before) << "start-up writes nothing";
    }
}

TEST_F(Startup, NothingInTheRegistry) {
    wt::DecimalSeparator separator(L",");
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        const Shown s = Read(d);
        EXPECT_EQ(s.lat, "");
        EXPECT_EQ(s.lon, "");
        EXPECT_EQ(s.ville, "");
        EXPECT_EQ(s.estimate, "");
        EXPECT_EQ(s.dirCartes, "C:");
        EXPECT_EQ(s.title, "Carte de Quendral n° 1");
        // With no skin named, the page has the same face that SkinChoice expects for a skin that
        // cannot be used.
        EXPECT_EQ(wt::Background(d.Control("TabSheet1")), wt::kStoredFace);
    });
    EXPECT_EQ(wt::DumpHostKeys(), "") << "no key is created";
}

// One window serves all the rows and the steps after them, so each press starts from what the last
// one left. The order matters: the later checks of the list and the title rely on it.
TEST_F(Startup, TypedPlacesWithADecimalComma) {
    wt::DecimalSeparator separator(L",");
    // Latitude 42,4 lies below the 42,4833333 of Panel1 and still gets a sheet, 176; longitude
    // 8,1759302 is exactly the text of Panel33 and gets 173. The last row gets a number, 160, that
    // the list reports as nonexistent.
    const struct {
        const char* lat;
        const char* lon;
        const char* sheet;
        const char* list;
    } cases[] = {
        {"48,85", "2,35", "1", "Carte 1 : Paris"},
        {"45,75", "4,85", "87", "Carte 87 : Lyon"},
        {"48,39", "-4,49", "175", nullptr},
        {"42,4", "1,5", "176", nullptr},
        {"49,2", "8,1759302", "173", nullptr},
        {"47", "-3", "160", "Carte 160 inexistante"},
    };
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.lat) + " / " + c.lon);
            PressWith(d, c.lat, c.lon);
            EXPECT_EQ(d.OpenBox(), nullptr);
            EXPECT_EQ(d.Text("PanelNo"), std::string(" Carte estimée : n° ") + c.sheet);
            EXPECT_EQ(d.Text("TextTitre"), std::string("Carte de Quendral n° ") + c.sheet);
            // A null list means the row claims nothing about the list; the guard also keeps a null
            // pointer out of the string comparison.
            if (c.list) {
                EXPECT_EQ(d.Text("ComboBoxQuendral"), c.list);
            }
        }
        EXPECT_EQ(d.Text("Panel1"), "42,4833333");
        EXPECT_EQ(d.Text("Panel33"), "8,1759302");

        // An empty cell: the conversion error once, the list unchanged.
        wt::Retype(d, "EditLat", "50");
        // Typed without PressWith, because the estimate has to be read between the typing and the
        // click, and the message box answered before the Sync.
        wt::Retype(d, "EditLong", "-4");
        EXPECT_EQ(d.Text("PanelNo"), "") << "an edit empties the estimate";
        d.Click("BtSelectCarte");
        EXPECT_EQ(d.AnswerBox(), "'' n'est pas une valeur entière correcte.");
        d.Sync();
        EXPECT_EQ(d.OpenBox(), nullptr) << "the message is shown once";
        // The label and the title are both rewritten with no number after them, but the list keeps
        // the text of the last row above, sheet 160.
        EXPECT_EQ(d.Text("PanelNo"), " Carte estimée : n° ");
        EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° ");
        EXPECT_EQ(d.Text("ComboBoxQuendral"), "Carte 160 inexistante");

        // A point where the user's separator is a comma: nothing happens.
        PressWith(d, "48.85", "2,35");
        EXPECT_EQ(d.OpenBox(), nullptr);
        EXPECT_EQ(d.Text("PanelNo"), "");
        // The title still ends without a number, left so by the empty cell before: this press
        // emptied the estimate and went no further.
        EXPECT_EQ(d.Text("TextTitre"), "Carte de Quendral n° ");
    });
}

// Longitude "2.35" suits the separator and the latitude is tried both ways, so neither spelling
// brings an estimate. Panel1, filled under a comma, stays empty here as well.
TEST_F(Startup, TypedPlaceWithADecimalPointMakesNoEstimate) {
    wt::DecimalSeparator separator(L".");
    wt::RunWindow(plugin, [&](wt::Driver& d) {
        for (const char* lat : {"48.85", "48,85"}) {
            PressWith(d, lat, "2.35");
            EXPECT_EQ(d.OpenBox(), nullptr);
            EXPECT_EQ(d.Text("PanelNo"), "");
            EXPECT_EQ(d.Text("Panel1"), "");
        }
    });
}

// A named pipe that takes a reader and never writes, closed when it goes.
class SilentPipe {
public:
    // The pipe is outbound with a single instance, so a client can open it for reading, but since
    // nothing is ever written a read would wait. That would hang a window that read its skin from
    // any path that opens.
    explicit SilentPipe(const std::string& path)
        : path_(path), pipe_(CreateNamedPipeW(wt::Widen(path).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0,
                                              0, nullptr)) {
        EXPECT_NE(pipe_, INVALID_HANDLE_VALUE);
    }
    ~SilentPipe() { CloseHandle(pipe_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    HANDLE pipe_;
};

// One loaded plug-in opens a window for each row. The folder follows the blue skin, and the
// oversized file follows the 64 KiB one, so a face carried over from the window before would show
// as a failure.
TEST_F(Startup, SkinChoice) {
    wt::DecimalSeparator separator(L",");
    const wt::TempFile blue("quendral-bleu.skin", wt::kBlueSkin);
    const wt::TempFile other("quendral-autre.skn", "SKIN\x01\x02\x03");
    // A skin all the same, its comments taking it up to 64 KiB, or past 100 MiB.
    const std::string padded = std::string(wt::kBlueSkin) + ";";
    // The filler is 65536 less the length of padded, which makes the file exactly 65536 bytes
    // whatever the length of the skin text.
    const wt::TempFile largest("quendral-64k.skin", padded + std::string(65536 - padded.size(), 'x'));
    // 100 << 20 is 104857600 filler bytes, so the file passes 100 MiB by the length of padded. It
    // starts with the same valid skin as the 64 KiB file, which leaves size as the difference
    // between them.
    const wt::TempFile huge("quendral-100m.skin", padded + std::string(100 << 20, 'x'));
    // Has to outlive the loop: the table copies just the path, and the pipe is gone once its
    // handle is closed. The process id keeps the name apart from that of another run at the same
    // time.
    const SilentPipe pipe("\\\\.\\pipe\\quendral-skin-" + std::to_string(GetCurrentProcessId()));
    const std::string folder = wt::TempFolder();
    // Each opens the window at once: nothing but a regular file is read.
    const struct {
        const char* what;
        std::string path;
        COLORREF face;
    } cases[] = {
        {"the host's skin file", blue.Path(), wt::kBlueFace},
        {"a folder", folder, wt::kStoredFace},
        {"a missing file", folder + "\\absent.skin", wt::kStoredFace},
        {"a file of another format", other.Path(), wt::kStoredFace},
        {"a skin of 64 KiB", largest.Path(), wt::kBlueFace},
        {"a skin past 100 MiB", huge.Path(), wt::kStoredFace},
        {"the console", "CON", wt::kStoredFace},
        {"the null device", "NUL", wt::kStoredFace},
        {"a pipe that never writes", pipe.Path(), wt::kStoredFace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass overwrites the same registry value, and does so before the window opens, since
        // the face is checked without any further step in the window.
        wt::SetText(wt::kSettingsKey, wt::kSkinName, c.path);
        wt::RunWindow(plugin, [&](wt::Driver& d) {
            EXPECT_EQ(wt::Background(d.Control("TabSheet1")), c.face);
            EXPECT_EQ(wt::Background(d.Control("Panel36")), c.face);
        });
    }
}

}  // namespace

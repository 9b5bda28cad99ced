// Start-up on the in-memory back ends: the window's state once its creation
// handler has run over a given registry, file system and decimal separator.
#include "test_files.h"
#include "test_window.h"
#include "toolkit/skin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quendral::Unit1;
using tk::RegType;
using ut::kMapFolderPath;
using ut::kPlacePath;
using ut::kSettingsPath;

const char kBlueSkin[] = "QuendralSkin 1\nface=#102030\nfield=#405060\ntext=#A0B0C0\nfont=Verdana,12\n";
// Has to match the face line of the skin text above.
const tk::TColor kBlueFace = tk::RGBColor(0x10, 0x20, 0x30);
// The length is given because the text would otherwise end at the first zero byte. These are the
// four bytes of a DWORD, and its type, not its value, is what start-up rejects.
const std::string kNumber("\x07\0\0\0", 4);

// The test window base supplies the platform, the form and the list of error boxes. A test fills
// the registry first and then calls Create(); table tests do so once per row on the same platform.
class Startup : public ::testing::Test, protected ut::TestWindow {
protected:
    // Every start-up here can fall back on this skin, so the resource has to be there before the
    // window is created.
    Startup() { platform.Resources.RawData["SkinItem0"] = ut::StoredSkin(); }

    // The texts are stored as given, so the caller writes them with the decimal separator that the
    // test is about.
    void SetPlace(const std::string& latitude, const std::string& longitude, const std::string& town) {
        registry.SetValue(kPlacePath, quendral::kLatitudeValue, RegType::String, latitude);
        registry.SetValue(kPlacePath, quendral::kLongitudeValue, RegType::String, longitude);
        registry.SetValue(kPlacePath, quendral::kTownValue, RegType::String, town);
    }
    // Builds the window and runs its creation handler as InitStartDll does.
    void Create() {
        Open().RunCreateHandler();
        // The registry's set-up calls, such as SetValue and DenyReadWrite, do not count as change
        // requests; only what start-up does could raise this number.
        EXPECT_EQ(registry.ChangeRequests, 0) << "start-up writes nothing";
        EXPECT_EQ(registry.OpenKeys(), 0) << "every reader is released";
    }
    // A tab sheet stands for the whole window here: it is a kind of control that the skin paints.
    tk::TColor Face() const { return form->TabSheet1->Color; }
    tk::TColor StoredFace() const { return tk::ParseSkin(ut::StoredSkin())->Face; }

    // A reference to the platform's own registry. Assigning a new MemoryRegistry to it replaces
    // the contents in place, so the window sees the emptied registry too.
    tk::MemoryRegistry& registry = platform.Registry;
};

TEST_F(Startup, NothingInTheRegistry) {
    Create();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(form->SkinData1->Active());
    EXPECT_EQ(Face(), StoredFace());
    EXPECT_EQ(form->DirCartes->Caption(), "C:");
    EXPECT_EQ(form->EditLat->Text(), "");
    EXPECT_EQ(form->EditLong->Text(), "");
    EXPECT_EQ(form->PanelVille->Caption(), "");
    EXPECT_EQ(form->PanelNo->Caption(), "");
    // The title names sheet 1 even though no sheet is current, so it is no sign that an estimate
    // was made.
    EXPECT_EQ(form->TextTitre->Caption(), "Carte de Quendral n° 1");
    EXPECT_EQ(Unit1.CurrentSheet, "");
    EXPECT_EQ(Unit1.MapFolder, "");
}

TEST_F(Startup, HostPlaceGivesTheFirstEstimateAndTheTownStays) {
    SetPlace("48,85", "2,35", "Paris");
    Create();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form->EditLat->Text(), "48,85");
    EXPECT_EQ(form->EditLong->Text(), "2,35");
    EXPECT_EQ(form->PanelVille->Caption(), "Paris");
    EXPECT_EQ(form->PanelNo->Caption(), " Carte estimée : n° 1");
    EXPECT_EQ(Unit1.CurrentSheet, "1");
    // One of the panels the estimate fills; without an estimate they stay empty, as the next test
    // checks on the first one.
    EXPECT_EQ(form->Panels[19]->Text(), "50,8");
}

// The place is written with the same point as the separator, so its own texts are not what stops
// the estimate. The failure shows no error box, and the town still appears.
TEST_F(Startup, PointAsTheUsersSeparatorShowsThePlaceWithoutAnEstimate) {
    platform.Regional.Separator = '.';
    SetPlace("48.85", "2.35", "Paris");
    Create();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(form->EditLat->Text(), "48.85");
    EXPECT_EQ(form->PanelVille->Caption(), "Paris");
    EXPECT_EQ(form->PanelNo->Caption(), "");
    EXPECT_EQ(form->Panels[0]->Text(), "");
    EXPECT_EQ(Unit1.CurrentSheet, "");
    EXPECT_EQ(Unit1.GridBounds.LatMini, 0) << "the first bound text already fails";
}

// Without a usable latitude there is no estimate and no error box, but the town is still shown. A
// key that cannot be opened for writing hides both values, although start-up only reads them.
TEST_F(Startup, PlaceValuesThatAreMissingOrUnreadable) {
    const struct {
        const char* what;
        bool key;
        bool readOnly;
        const char* latitude;  // nullptr: value missing
        const char* town;
        const char* lat;       // EditLat afterwards
        const char* ville;     // PanelVille afterwards
    } cases[] = {
        {"no key", false, false, nullptr, nullptr, "", ""},
        {"latitude missing", true, false, nullptr, "Paris", "", "Paris"},
        {"latitude empty", true, false, "", "Paris", "", "Paris"},
        {"key not open for writing", true, true, "48,85", "Paris", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the values and the access denial of the row before.
        registry = tk::MemoryRegistry();
        // Setting the longitude is also what creates the key, so in the rows with a key only the
        // latitude can be missing.
        if (c.key) registry.SetValue(kPlacePath, quendral::kLongitudeValue, RegType::String, "2,35");
        if (c.latitude) registry.SetValue(kPlacePath, quendral::kLatitudeValue, RegType::String, c.latitude);
        if (c.town) registry.SetValue(kPlacePath, quendral::kTownValue, RegType::String, c.town);
        if (c.readOnly) registry.DenyReadWrite(kPlacePath);
        Create();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(form->EditLat->Text(), c.lat);
        EXPECT_EQ(form->PanelVille->Caption(), c.ville);
        EXPECT_EQ(form->PanelNo->Caption(), "") << "no estimate";
        EXPECT_EQ(Unit1.CurrentSheet, "");
    }
}

// A missing key and a missing value differ: without the key the folder and the label are left
// alone, while a key without a value empties both. A key that is not open for writing counts as
// the second case, even with a folder stored in it.
TEST_F(Startup, MapFolder) {
    const struct {
        const char* what;
        bool key;
        const char* folder;  // nullptr: value missing
        bool readOnly;
        const char* mapFolder;
        const char* caption;
    } cases[] = {
        {"no key: the earlier window's folder stays", false, nullptr, false, "E:\\Avant", "C:"},
        {"folder", true, "D:\\Cartes Quendral", false, "D:\\Cartes Quendral", "D:\\Cartes Quendral"},
        {"value missing", true, nullptr, false, "", ""},
        {"value empty", true, "", false, "", ""},
        {"key not open for writing", true, "D:\\Cartes", true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registry = tk::MemoryRegistry();
        // Unit1 outlives the window. Presetting the folder in each row shows whether start-up
        // wrote an empty text or left the old one.
        Unit1.MapFolder = "E:\\Avant";
        // Creates the key without a value, as the "value missing" row needs.
        if (c.key) registry.AddKey(kMapFolderPath);
        if (c.folder) registry.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, c.folder);
        if (c.readOnly) registry.DenyReadWrite(kMapFolderPath);
        Create();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(Unit1.MapFolder, c.mapFolder);
        EXPECT_EQ(form->DirCartes->Caption(), c.caption);
    }
}

// A name that leads to no usable skin gives the stored one without an error box, and so does a
// Settings key that is not open for writing, even though the file it names is good.
TEST_F(Startup, SkinChoice) {
    platform.Files.Files["C:\\Skins\\bleu.skin"] = kBlueSkin;
    platform.Files.Files["C:\\Skins\\autre.skn"] = "SKIN\x02";
    platform.Files.Folders.insert("C:\\Skins");
    const struct {
        const char* what;
        const char* skinName;  // nullptr: value missing
        bool readOnlySettings;
        tk::TColor face;
    } cases[] = {
        {"host's skin file", "C:\\Skins\\bleu.skin", false, kBlueFace},
        {"a folder", "C:\\Skins", false, StoredFace()},
        {"a missing file", "C:\\Skins\\absent.skin", false, StoredFace()},
        {"a file of another format", "C:\\Skins\\autre.skn", false, StoredFace()},
        {"empty", "", false, StoredFace()},
        {"value missing", nullptr, false, StoredFace()},
        {"Settings not open for writing", "C:\\Skins\\bleu.skin", true, StoredFace()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registry = tk::MemoryRegistry();
        // The key exists in every row, so "value missing" means the value alone.
        registry.AddKey(kSettingsPath);
        if (c.skinName) registry.SetValue(kSettingsPath, quendral::kSkinNameValue, RegType::String, c.skinName);
        if (c.readOnlySettings) registry.DenyReadWrite(kSettingsPath);
        // The place is read after the skin is chosen; a good one lets the last check see that
        // start-up reached the estimate.
        SetPlace("48,85", "2,35", "Paris");
        Create();
        EXPECT_TRUE(Boxes().empty());
        EXPECT_TRUE(form->SkinData1->Active());
        EXPECT_EQ(Face(), c.face);
        EXPECT_EQ(Unit1.CurrentSheet, "1") << "start-up goes on";
    }
}

// The rows follow the order in which start-up reads: skin name, map folder, latitude, town. The
// expected columns show how far it came. With a bad town, for example, the skin is active, the
// folder and "48,85" are shown, and only the town and the estimate after it are missing.
TEST_F(Startup, RegistryErrorsEndStartUpWhereTheyAreRaised) {
    const struct {
        const char* what;
        std::string key;
        const char* name;
        // A stored number fails on its type, a failing read on the data itself; the two give
        // different messages.
        bool failRead;  // else stored as a number
        const char* message;
        bool skinned;
        const char* dirCartes;
        const char* lat;
        const char* ville;
    } cases[] = {
        {"skin name", kSettingsPath, quendral::kSkinNameValue, false, "Type de données incorrect pour 'SkinName'",
         false, "C:", "", ""},
        {"map folder", kMapFolderPath, quendral::kMapFolderValue, false, "Type de données incorrect pour 'dossier'",
         true, "C:", "", ""},
        {"latitude", kPlacePath, quendral::kLatitudeValue, false, "Type de données incorrect pour 'LATITUDE'", true,
         "D:\\Cartes", "", ""},
        {"town", kPlacePath, quendral::kTownValue, false, "Type de données incorrect pour 'VILLE'", true,
         "D:\\Cartes", "48,85", ""},
        {"town unreadable", kPlacePath, quendral::kTownValue, true, "Echec à l'obtention des données pour 'VILLE'",
         true, "D:\\Cartes", "48,85", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        registry = tk::MemoryRegistry();
        SetPlace("48,85", "2,35", "Paris");
        // All the values are good up to here, and the next step spoils just one, so the error can
        // come from no other.
        registry.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, "D:\\Cartes");
        if (c.failRead)
            registry.FailRead(c.key, c.name);
        else
            registry.SetValue(c.key, c.name, RegType::DWord, kNumber);
        // The boxes of earlier rows stay on the platform, and the count below is for this row
        // alone.
        platform.Windowing.ErrorBoxes.clear();
        Create();
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], c.message);
        EXPECT_EQ(form->SkinData1->Active(), c.skinned);
        EXPECT_EQ(form->DirCartes->Caption(), c.dirCartes);
        EXPECT_EQ(form->EditLat->Text(), c.lat);
        EXPECT_EQ(form->PanelVille->Caption(), c.ville);
        EXPECT_EQ(form->PanelNo->Caption(), "") << "no estimate";
        EXPECT_EQ(Unit1.CurrentSheet, "");
    }
}

// The place lies in a cell with no sheet number. Both captions are set with the empty number, and
// then turning it into an integer raises the error. The estimate comes last in start-up, so town,
// folder and skin are already in place.
TEST_F(Startup, PlaceInAnEmptyCellIsReportedAndTheWindowKeepsItsSettings) {
    SetPlace("50", "-4", "Morlaix-sur-Mer");
    registry.SetValue(kMapFolderPath, quendral::kMapFolderValue, RegType::String, "D:\\Cartes");
    Create();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "'' n'est pas une valeur entière correcte.");
    EXPECT_EQ(form->PanelNo->Caption(), " Carte estimée : n° ");
    EXPECT_EQ(form->TextTitre->Caption(), "Carte de Quendral n° ");
    EXPECT_EQ(form->PanelVille->Caption(), "Morlaix-sur-Mer");
    EXPECT_EQ(form->DirCartes->Caption(), "D:\\Cartes");
    EXPECT_TRUE(form->SkinData1->Active());
}

}  // namespace

// Start-up over a real registry where one of the five values the plug-in
// reads is of another type, empty, missing, cut by a NUL, 64 KiB long or
// accented, and where one of its keys is missing: the message shown, if
// any, and what the window shows once it opens.
#include "host_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// In the order start-up reads them.
enum class Value { SkinName, Dossier, Latitude, Longitude, Ville };
enum class Variant {
    Number, Binary, StringList, Empty, NumberWithoutData, Missing, EmbeddedNul, Long, Accented, Expandable };
enum class Skin { Host, Stored, None };

const char* NameOf(Value v) {
    switch (v) {
    case Value::SkinName: return "SkinName";
    case Value::Dossier: return "dossier";
    case Value::Latitude: return "LATITUDE";
    case Value::Longitude: return "LONGITUDE";
    case Value::Ville: return "VILLE";
    }
    return "";
}

const char* NameOf(Variant k) {
    switch (k) {
    case Variant::Number: return "Number";
    case Variant::Binary: return "Binary";
    case Variant::StringList: return "StringList";
    case Variant::Empty: return "Empty";
    case Variant::NumberWithoutData: return "NumberWithoutData";
    case Variant::Missing: return "Missing";
    case Variant::EmbeddedNul: return "EmbeddedNul";
    case Variant::Long: return "Long";
    case Variant::Accented: return "Accented";
    case Variant::Expandable: return "Expandable";
    }
    return "";
}

void PrintTo(Value v, std::ostream* os) { *os << NameOf(v); }
void PrintTo(Variant k, std::ostream* os) { *os << NameOf(k); }

const wchar_t* KeyOf(Value v) {
    switch (v) {
    case Value::SkinName: return wt::kSettingsKey;
    case Value::Dossier: return wt::kMapKey;
    default: return wt::kPlaceKey;
    }
}

struct Shown {
    std::string message;  // "" for none
    Skin skin = Skin::Host;
    std::string dirCartes = "C:\\Cartes";
    std::string lat = "48,85";
    std::string lon = "2,35";
    std::string ville = "Paris";
    std::string estimate = " Carte estimée : n° 1";
};

const std::string kLongSkin = "C:\\" + std::string(65533, 'a');
const std::string kLongFolder = "C:\\" + std::string(65533, 'd');
const std::string kLongLat = "48,85" + std::string(65531, ' ');
const std::string kLongLon = "2,35" + std::string(65532, ' ');
const std::string kLongTown(65536, 'V');

class Matrix : public ::testing::TestWithParam<std::tuple<Value, Variant>> {
protected:
    Matrix() { StoreAll(); }

    // The five values as the host and Quendralscope leave them.
    void StoreAll() {
        wt::SetText(wt::kSettingsKey, L"SkinName", blue.Path());
        wt::SetText(wt::kMapKey, L"dossier", "C:\\Cartes");
        wt::SetHostPlace("48,85", "2,35", "Paris");
    }

    // The variant's text for a value: long, accented or cut by a NUL.
    std::string Text(Value v, Variant k) const {
        const std::string good[] = {blue.Path(), "C:\\Cartes", "48,85", "2,35", "Paris"};
        const std::string longer[] = {kLongSkin, kLongFolder, kLongLat, kLongLon, kLongTown};
        const std::string accented[] = {accentedBlue.Path(), "C:\\Cartes Québec", "48,85°", "2,35°",
                                        "Châlons-en-Champagne"};
        const auto i = static_cast<std::size_t>(v);
        if (k == Variant::Long) return longer[i];
        if (k == Variant::Accented) return accented[i];
        if (k == Variant::Expandable) return v == Value::Dossier ? "%TEMP%\\Cartes" : good[i];
        return good[i] + std::string("\0Lyon", 5);
    }

    void Store(Value v, Variant k) {
        const std::wstring name = wt::Widen(NameOf(v));
        switch (k) {
        case Variant::Number: wt::SetRaw(KeyOf(v), name.c_str(), REG_DWORD, std::string("\x30\0\0\0", 4)); break;
        case Variant::Binary: wt::SetRaw(KeyOf(v), name.c_str(), REG_BINARY, "\x34\x38"); break;
        case Variant::StringList:
            wt::SetRaw(KeyOf(v), name.c_str(), REG_MULTI_SZ, wt::TextBytes("48,85") + std::string(2, '\0'));
            break;
        case Variant::Empty: wt::SetRaw(KeyOf(v), name.c_str(), REG_SZ, ""); break;
        case Variant::NumberWithoutData: wt::SetRaw(KeyOf(v), name.c_str(), REG_DWORD, ""); break;
        case Variant::Missing: RegDeleteKeyValueW(HKEY_CURRENT_USER, KeyOf(v), name.c_str()); break;
        case Variant::Expandable: wt::SetRaw(KeyOf(v), name.c_str(), REG_EXPAND_SZ, wt::TextBytes(Text(v, k))); break;
        default: wt::SetRaw(KeyOf(v), name.c_str(), REG_SZ, wt::TextBytes(Text(v, k)));
        }
    }

    // What the window shows, by the start-up's order of steps.
    Shown Expected(Value v, Variant k) const {
        Shown s;
        if (k == Variant::Number || k == Variant::Binary || k == Variant::StringList) {
            // The read raises and ends start-up there.
            s.message = std::string("Type de données incorrect pour '") + NameOf(v) + "'";
            s.estimate = "";
            s.ville = "";
            if (v <= Value::Longitude) s.lon = "";
            if (v <= Value::Latitude) s.lat = "";
            if (v <= Value::Dossier) s.dirCartes = "C:";
            if (v == Value::SkinName) s.skin = Skin::None;
            return s;
        }
        const bool empty = k == Variant::Empty || k == Variant::NumberWithoutData || k == Variant::Missing;
        // A text cut at its NUL reads as the whole good one.
        if (k == Variant::EmbeddedNul) return s;
        const std::string text = empty ? "" : Text(v, k);
        switch (v) {
        case Value::SkinName:
            // The accented and the expandable path name the skin file as they are.
            if (empty || k == Variant::Long) s.skin = Skin::Stored;
            break;
        case Value::Dossier: s.dirCartes = text; break;
        case Value::Latitude:
            s.lat = text;
            if (empty || k == Variant::Accented) s.estimate = "";
            break;
        case Value::Longitude:
            s.lon = text;
            if (empty || k == Variant::Accented) s.estimate = "";
            break;
        case Value::Ville: s.ville = text; break;
        }
        return s;
    }

    wt::CleanHostKeys keys;
    wt::DecimalSeparator separator{L","};
    wt::TempFile blue{"quendral-bleu.skin", wt::kBlueSkin};
    wt::TempFile accentedBlue{"quendral-thème bleu é.skin", wt::kBlueSkin};
    wt::Plugin plugin;
};

COLORREF FaceOf(Skin skin) {
    switch (skin) {
    case Skin::Host: return wt::kBlueFace;
    case Skin::Stored: return wt::kStoredFace;
    case Skin::None: break;
    }
    return GetSysColor(COLOR_BTNFACE);
}

void ExpectShown(wt::Driver& d, const Shown& s) {
    EXPECT_EQ(wt::Background(d.Control("TabSheet1")), FaceOf(s.skin));
    EXPECT_EQ(wt::FullText(d.Control("DirCartes")), s.dirCartes);
    EXPECT_EQ(wt::FullText(d.Control("EditLat")), s.lat);
    EXPECT_EQ(wt::FullText(d.Control("EditLong")), s.lon);
    EXPECT_EQ(wt::FullText(d.Control("PanelVille")), s.ville);
    EXPECT_EQ(d.Text("PanelNo"), s.estimate);
}

TEST_P(Matrix, MessageAndWindow) {
    const auto [value, variant] = GetParam();
    Store(value, variant);
    const std::string before = wt::DumpHostKeys();
    const Shown expected = Expected(value, variant);
    const auto boxes = wt::RunWindowAnsweringCreationBoxes(plugin, [&](wt::Driver& d) { ExpectShown(d, expected); });
    if (expected.message.empty()) {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], expected.message);
    }
    EXPECT_EQ(wt::DumpHostKeys(), before) << "start-up writes nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Values, Matrix,
    ::testing::Combine(::testing::Values(Value::SkinName, Value::Dossier, Value::Latitude, Value::Longitude,
                                         Value::Ville),
                       ::testing::Values(Variant::Number, Variant::Binary, Variant::StringList, Variant::Empty,
                                         Variant::NumberWithoutData, Variant::Missing, Variant::EmbeddedNul,
                                         Variant::Long, Variant::Accented, Variant::Expandable)),
    [](const auto& info) {
        return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
    });

class HostKeys : public Matrix {};

TEST_F(HostKeys, EachKeyMissing) {
    const struct {
        const wchar_t* key;
        Shown shown;
    } cases[] = {
        {wt::kArbrelisKey, {"", Skin::Stored, "C:\\Cartes", "", "", "", ""}},
        {wt::kSettingsKey, {"", Skin::Stored}},
        {wt::kMapKey, {"", Skin::Host, "C:"}},
        {wt::kPlaceKey, {"", Skin::Host, "C:\\Cartes", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wt::Narrow(c.key));
        StoreAll();
        wt::DeleteKey(c.key);
        const auto boxes = wt::RunWindowAnsweringCreationBoxes(plugin, [&](wt::Driver& d) { ExpectShown(d, c.shown); });
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(HostKeys, EachKeyThatOpensForReadingOnly) {
    const struct {
        const wchar_t* key;
        Shown shown;
    } cases[] = {
        {wt::kArbrelisKey, {"", Skin::Stored}},
        {wt::kSettingsKey, {"", Skin::Stored}},
        {wt::kMapKey, {"", Skin::Host, ""}},
        {wt::kPlaceKey, {"", Skin::Host, "C:\\Cartes", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wt::Narrow(c.key));
        StoreAll();
        const wt::ReadOnlyKey readOnly(c.key);
        const std::string before = wt::DumpHostKeys();
        const auto boxes = wt::RunWindowAnsweringCreationBoxes(plugin, [&](wt::Driver& d) { ExpectShown(d, c.shown); });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(wt::DumpHostKeys(), before);
    }
}

}  // namespace

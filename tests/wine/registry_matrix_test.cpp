// Start-up over a real registry where one of the five values the plug-in
// reads is of another type, empty, missing, cut by a NUL, stored without
// its NUL and with an odd size, 64 KiB long, 200,000 digits long, accented,
// with characters Windows-1252 lacks or with a line break, and where one of
// its keys is missing: the message shown, if any, and what the window shows
// once it opens; for the map folder with a line break, the tile page too.
#include "host_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace {

// In the order start-up reads them.
enum class Value { SkinName, Dossier, Latitude, Longitude, Ville };
enum class Variant {
    Number, Binary, StringList, NoType, Number64, Empty, NumberWithoutData, Missing, EmbeddedNul, OddWithoutNul,
    Long, Digits, Accented, OutsideWindows1252, LineBreak, Expandable };
enum class Skin { Host, Stored, None };

const char* NameOf(Value v) {
    switch (v) {
    case Value::SkinName: return quendral::kSkinNameValue;
    case Value::Dossier: return quendral::kMapFolderValue;
    case Value::Latitude: return quendral::kLatitudeValue;
    case Value::Longitude: return quendral::kLongitudeValue;
    case Value::Ville: return quendral::kTownValue;
    }
    return "";
}

const char* NameOf(Variant k) {
    switch (k) {
    case Variant::Number: return "Number";
    case Variant::Binary: return "Binary";
    case Variant::StringList: return "StringList";
    case Variant::NoType: return "NoType";
    case Variant::Number64: return "Number64";
    case Variant::Empty: return "Empty";
    case Variant::NumberWithoutData: return "NumberWithoutData";
    case Variant::Missing: return "Missing";
    case Variant::EmbeddedNul: return "EmbeddedNul";
    case Variant::OddWithoutNul: return "OddWithoutNul";
    case Variant::Long: return "Long";
    case Variant::Digits: return "Digits";
    case Variant::Accented: return "Accented";
    case Variant::OutsideWindows1252: return "OutsideWindows1252";
    case Variant::LineBreak: return "LineBreak";
    case Variant::Expandable: return "Expandable";
    }
    return "";
}

void PrintTo(Value v, std::ostream* os) { *os << NameOf(v); }
void PrintTo(Variant k, std::ostream* os) { *os << NameOf(k); }

const std::wstring& KeyOf(Value v) {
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

// Wine's edit box lays a run of digits out in time growing with its square:
// given 200,000 of them, the window takes a minute or more to open.
bool SlowEditBox(Value v, Variant k) {
    return k == Variant::Digits && (v == Value::Latitude || v == Value::Longitude);
}

const std::string kLongSkin = "C:\\" + std::string(65533, 'a');
const std::string kLongFolder = "C:\\" + std::string(65533, 'd');
const std::string kLongLat = "48,85" + std::string(65531, ' ');
const std::string kLongLon = "2,35" + std::string(65532, ' ');
const std::string kLongTown(65536, 'V');
// 200,000 digits: a place of sheet 1 still, and texts of that length.
const std::string kDigits(200000, '8');

class Matrix : public ::testing::TestWithParam<std::tuple<Value, Variant>> {
protected:
    Matrix() { StoreAll(); }

    // The five values as the host and Quendralscope leave them.
    void StoreAll() {
        wt::SetText(wt::kSettingsKey, wt::kSkinName, blue.Path());
        wt::SetText(wt::kMapKey, wt::kMapFolder, "C:\\Cartes");
        wt::SetHostPlace("48,85", "2,35", "Paris");
    }

    // The variant's text for a value: long, of digits, accented, cut by a NUL or broken by a line.
    std::string Text(Value v, Variant k) const {
        const std::string good[] = {blue.Path(), "C:\\Cartes", "48,85", "2,35", "Paris"};
        const std::string longer[] = {kLongSkin, kLongFolder, kLongLat, kLongLon, kLongTown};
        const std::string digits[] = {"C:\\" + kDigits, "C:\\" + kDigits, "48," + kDigits, "2," + kDigits, kDigits};
        const std::string accented[] = {accentedBlue.Path(), "C:\\Cartes Québec", "48,85°", "2,35°",
                                        "Châlons-en-Champagne"};
        const auto i = static_cast<std::size_t>(v);
        if (k == Variant::Long) return longer[i];
        if (k == Variant::Digits) return digits[i];
        if (k == Variant::Accented) return accented[i];
        if (k == Variant::Expandable) return v == Value::Dossier ? "%TEMP%\\Cartes" : good[i];
        if (k == Variant::OddWithoutNul) return good[i];
        if (k == Variant::LineBreak) return good[i] + "\r\nLyon";
        return good[i] + std::string("\0Lyon", 5);
    }

    // Texts with characters that Windows-1252 lacks, as stored and as shown:
    // a skin file's real name, fullwidth digits, Polish letters.
    std::wstring Outside(Value v) const {
        const std::wstring stored[] = {outsideBlue.WidePath(), L"C:\\Cartes \u0141\u00F3d\u017A",
                                       L"\uFF14\uFF18,\uFF18\uFF15", L"\uFF12,\uFF13\uFF15", L"\u0141\u00F3d\u017A"};
        return stored[static_cast<std::size_t>(v)];
    }
    static std::string OutsideShown(Value v) {
        const std::string shown[] = {"", "C:\\Cartes ?\xF3" "d?", "??,??", "?,??", "?\xF3" "d?"};
        return shown[static_cast<std::size_t>(v)];
    }

    void Store(Value v, Variant k) {
        const std::wstring name = wt::Widen(NameOf(v));
        switch (k) {
        case Variant::Number: wt::SetRaw(KeyOf(v), name, REG_DWORD, std::string("\x30\0\0\0", 4)); break;
        case Variant::Binary: wt::SetRaw(KeyOf(v), name, REG_BINARY, "\x34\x38"); break;
        case Variant::StringList:
            wt::SetRaw(KeyOf(v), name, REG_MULTI_SZ, wt::TextBytes("48,85") + std::string(2, '\0'));
            break;
        case Variant::NoType: wt::SetRaw(KeyOf(v), name, REG_NONE, wt::TextBytes("48,85")); break;
        case Variant::Number64:
            wt::SetRaw(KeyOf(v), name, REG_QWORD, std::string("\x30\0\0\0\0\0\0\0", 8));
            break;
        case Variant::Empty: wt::SetRaw(KeyOf(v), name, REG_SZ, ""); break;
        case Variant::NumberWithoutData: wt::SetRaw(KeyOf(v), name, REG_DWORD, ""); break;
        case Variant::Missing: RegDeleteKeyValueW(HKEY_CURRENT_USER, KeyOf(v).c_str(), name.c_str()); break;
        case Variant::Expandable: wt::SetRaw(KeyOf(v), name, REG_EXPAND_SZ, wt::TextBytes(Text(v, k))); break;
        case Variant::OddWithoutNul: {
            // The whole characters, then half of one.
            const std::string bytes = wt::TextBytes(Text(v, k));
            wt::SetRaw(KeyOf(v), name, REG_SZ, bytes.substr(0, bytes.size() - 2) + "L");
            break;
        }
        case Variant::OutsideWindows1252: wt::SetRaw(KeyOf(v), name, REG_SZ, wt::TextBytes(Outside(v))); break;
        default: wt::SetRaw(KeyOf(v), name, REG_SZ, wt::TextBytes(Text(v, k)));
        }
    }

    // What the window shows, by the start-up's order of steps.
    Shown Expected(Value v, Variant k) const {
        Shown s;
        if (k == Variant::Number || k == Variant::Binary || k == Variant::StringList || k == Variant::NoType ||
            k == Variant::Number64) {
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
        // A text cut at its NUL, or at its last whole character, reads as the whole good one.
        if (k == Variant::EmbeddedNul || k == Variant::OddWithoutNul) return s;
        const bool outside = k == Variant::OutsideWindows1252;
        const std::string text = empty ? "" : outside ? OutsideShown(v) : Text(v, k);
        // Blanks after a coordinate, 200,000 digits or the good text itself still make a number.
        const bool number = k == Variant::Long || k == Variant::Digits || k == Variant::Expandable;
        switch (v) {
        case Value::SkinName:
            // The accented and the expandable path name the skin file as they are;
            // a "?" names none, and no look-alike either.
            if (empty || k == Variant::Long || k == Variant::Digits || outside || k == Variant::LineBreak)
                s.skin = Skin::Stored;
            break;
        case Value::Dossier: s.dirCartes = text; break;
        case Value::Latitude:
            s.lat = text;
            if (!number) s.estimate = "";
            break;
        case Value::Longitude:
            s.lon = text;
            if (!number) s.estimate = "";
            break;
        case Value::Ville: s.ville = text; break;
        }
        return s;
    }

    // The message of "Afficher la carte de Quendral" once the window is open,
    // pressed only where it has one: no folder's name holds a line break, so
    // the help page cannot be written into the map folder.
    std::string TilePageMessage(Value v, Variant k) const {
        if (v != Value::Dossier || k != Variant::LineBreak) return "";
        return "Impossible de créer le fichier " + Text(v, k) + "\\Document.htm.";
    }

    wt::CleanHostKeys keys;
    wt::DecimalSeparator separator{L","};
    wt::TempFile blue{"quendral-bleu.skin", wt::kBlueSkin};
    wt::TempFile accentedBlue{"quendral-thème bleu é.skin", wt::kBlueSkin};
    // The skin behind a name Windows-1252 cannot hold, beside its look-alike.
    wt::TempFile outsideBlue{L"quendral-\u0141\u00F3d\u017A.skin", wt::kBlueSkin};
    wt::TempFile lookAlikeBlue{"quendral-L\xF3" "dz.skin", wt::kBlueSkin};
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
    const std::string tilePage = TilePageMessage(value, variant);
    const bool slow = SlowEditBox(value, variant);
    if (slow) plugin.windowTimeoutMs = 300000;
    const auto boxes = wt::RunWindowAnsweringCreationBoxes(plugin, [&](wt::Driver& d) {
        if (slow) RedrawWindow(d.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ExpectShown(d, expected);
        if (tilePage.empty()) return;
        d.Post(d.Control("BtAffiche"), BM_CLICK);
        EXPECT_EQ(d.AnswerBox(), tilePage);
    });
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
                       ::testing::Values(Variant::Number, Variant::Binary, Variant::StringList, Variant::NoType,
                                         Variant::Number64, Variant::Empty, Variant::NumberWithoutData,
                                         Variant::Missing, Variant::EmbeddedNul, Variant::OddWithoutNul,
                                         Variant::Long, Variant::Digits, Variant::Accented,
                                         Variant::OutsideWindows1252, Variant::LineBreak, Variant::Expandable)),
    [](const auto& info) {
        return std::string(NameOf(std::get<0>(info.param))) + "_" + NameOf(std::get<1>(info.param));
    });

class HostKeys : public Matrix {};

TEST_F(HostKeys, EachKeyMissing) {
    const struct {
        std::wstring key;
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
        std::wstring key;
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

// The registry classes' rules on the in-memory store: key texts, value
// types and texts, creation, writing, and keys closed on every way out.
#include "toolkit/registry.h"

#include "core/errors.h"
#include "toolkit/memory/memory_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tk::RegType;

// The registry error's text, or "" when the action raised none.
std::string RegistryError(const std::function<void()>& action) {
    try {
        // Only registry errors are caught; another exception leaves the helper and fails the test
        // under its own name.
        action();
    } catch (const core::ERegistryException& e) {
        return e.Message();
    }
    return "";
}

class Registry : public ::testing::Test {
protected:
    // Runs after the test body, when the readers declared there are already destroyed, so the
    // count covers keys released by destructors as well as those closed on the way.
    void TearDown() override { EXPECT_EQ(platform.Registry.OpenKeys(), 0) << "a key was left open"; }

    // The readers are built without naming a store, yet they work on this one, so the platform
    // must exist before the first reader and outlive the last.
    tk::MemoryPlatform platform;
    // Declared after the platform because it is bound to a part of it; members are initialised in
    // the order of declaration.
    tk::MemoryRegistry& store = platform.Registry;
};

TEST_F(Registry, KeyTextsResolveFromTheRootOrBelowTheCurrentKey) {
    store.AddKey("SOFTWARE\\Arbrelis\\Quendral\\Settings");
    store.AddKey("Software\\Quendralscope");
    store.AddKey("Software\\Été");
    // A leading backslash starts from the root; without one the text goes below the current key,
    // or from the root when no key is open. Case is ignored, accented letters included, and one
    // trailing backslash is dropped, but an empty part in the middle matches no key. CurrentPath
    // keeps the caller's spelling, and a failed open keeps the key that was open, as the last row
    // shows.
    const struct {
        const char* opened;  // key opened first, or nullptr for a fresh reader
        const char* key;
        bool exists;
        const char* pathOnOpen;  // CurrentPath after OpenKey(key, false)
    } cases[] = {
        {nullptr, "\\SOFTWARE\\Arbrelis", true, "SOFTWARE\\Arbrelis"},
        {nullptr, "SOFTWARE\\Arbrelis", true, "SOFTWARE\\Arbrelis"},
        {nullptr, "software\\ARBRELIS\\quendral", true, "software\\ARBRELIS\\quendral"},
        {nullptr, "Software\\Quendralscope\\", true, "Software\\Quendralscope"},
        {nullptr, "\\software\\éTÉ", true, "software\\éTÉ"},
        {nullptr, "Software\\Missing", false, ""},
        {nullptr, "Software\\\\Quendralscope", false, ""},
        {"\\SOFTWARE\\Arbrelis", "Quendral", true, "SOFTWARE\\Arbrelis\\Quendral"},
        {"\\SOFTWARE\\Arbrelis", "Quendral\\Settings\\", true, "SOFTWARE\\Arbrelis\\Quendral\\Settings"},
        {"\\SOFTWARE\\Arbrelis", "\\Software\\Quendralscope", true, "Software\\Quendralscope"},
        {"\\SOFTWARE\\Arbrelis", "Software\\Quendralscope", false, "SOFTWARE\\Arbrelis"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opened ? c.opened : "(fresh)") + " then " + c.key);
        tk::TRegistry reader;
        if (c.opened) {
            ASSERT_TRUE(reader.OpenKey(c.opened, false));
        }
        // Must come before OpenKey, which moves the current key. Once "Quendral" is open, the same
        // text would mean SOFTWARE\Arbrelis\Quendral\Quendral.
        EXPECT_EQ(reader.KeyExists(c.key), c.exists);
        EXPECT_EQ(reader.OpenKey(c.key, false), c.exists);
        EXPECT_EQ(reader.CurrentPath(), c.pathOnOpen);
    }
    // None of the opens above asked the store to create or write something.
    EXPECT_EQ(store.ChangeRequests, 0);
    EXPECT_FALSE(store.HasKey("Software\\Missing")) << "opening never creates";
}

// OpenKey asks for write access even when it may not create, so a key that can only be read exists
// and still gives false, without an exception.
TEST_F(Registry, KeyThatRefusesWritingExistsButDoesNotOpen) {
    store.AddKey("Software\\Quendralscope");
    store.DenyReadWrite("Software\\Quendralscope");
    tk::TRegistry reader;
    EXPECT_TRUE(reader.KeyExists("Software\\Quendralscope"));
    EXPECT_FALSE(reader.OpenKey("Software\\Quendralscope", false));
    EXPECT_FALSE(reader.OpenKey("Software\\Quendralscope", true));
    EXPECT_EQ(reader.CurrentPath(), "");
}

TEST_F(Registry, ReadStringByValueTypeAndData) {
    // Long enough to show a fixed-size read buffer or a length kept in 16 bits.
    const std::string longText(65536, 'x');
    const struct {
        const char* what;
        RegType type;
        std::string data;
        std::string text;   // when no error
        // The message names the value as the caller wrote it, "VILLE", not as it is stored,
        // "Ville". Empty data gives an empty text whatever the type; the type is refused only when
        // there are bytes to read.
        const char* error;  // message, or nullptr
    } cases[] = {
        {"plain string", RegType::String, "48,85", "48,85", nullptr},
        {"expandable string, not expanded", RegType::ExpandString, "%HOMEDRIVE%\\Cartes", "%HOMEDRIVE%\\Cartes",
         nullptr},
        {"cut at the first NUL", RegType::String, std::string("Paris\0Lyon", 10), "Paris", nullptr},
        {"NUL first", RegType::ExpandString, std::string("\0x", 2), "", nullptr},
        {"accented", RegType::String, "Châlons-en-Champagne", "Châlons-en-Champagne", nullptr},
        {"64 KiB", RegType::String, longText, longText, nullptr},
        {"empty string", RegType::String, "", "", nullptr},
        {"number without data", RegType::DWord, "", "", nullptr},
        {"binary without data", RegType::Binary, "", "", nullptr},
        {"number", RegType::DWord, std::string("\x30\0\0\0", 4), "", "Type de données incorrect pour 'VILLE'"},
        {"binary", RegType::Binary, "\x01", "", "Type de données incorrect pour 'VILLE'"},
        {"string list", RegType::MultiString, std::string("a\0b\0\0", 5), "", "Type de données incorrect pour 'VILLE'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row overwrites the same value, so type and data are replaced together.
        store.SetValue("SOFTWARE\\Arbrelis\\Quendral", "Ville", c.type, c.data);
        tk::TRegistry reader;
        ASSERT_TRUE(reader.OpenKey("\\SOFTWARE\\Arbrelis\\Quendral", false));
        // Differs from each expected text, so a read that assigned nothing would be noticed.
        std::string text = "unchanged";
        // The null pointer is turned into "" because the comparison with a string must not receive
        // null.
        EXPECT_EQ(RegistryError([&] { text = reader.ReadString("VILLE"); }), c.error ? c.error : "");
        if (!c.error) {
            EXPECT_EQ(text, c.text);
        }
    }
}

TEST_F(Registry, MissingValuesAndFailedReads) {
    // The root has a value of this name too, so the empty result below shows that a reader without
    // an open key does not read from the root, although it resolves key texts there.
    store.SetValue("", "dossier", RegType::String, "C:\\Racine");
    store.SetValue("Software\\Quendralscope", "dossier", RegType::String, "D:\\Cartes");
    store.FailRead("Software\\Quendralscope", "dossier");
    tk::TRegistry reader;
    EXPECT_EQ(reader.ReadString("dossier"), "") << "no current key: every value is missing";
    ASSERT_TRUE(reader.OpenKey("Software\\Quendralscope", false));
    EXPECT_EQ(reader.ReadString("absent"), "");
    // A value that exists but cannot be read raises an error; a missing one just gives an empty
    // text.
    EXPECT_EQ(RegistryError([&] { reader.ReadString("dossier"); }), "Echec à l'obtention des données pour 'dossier'");
}

TEST_F(Registry, IniFileReadsAValueOfASubkey) {
    store.SetValue("SOFTWARE\\Arbrelis\\Settings", "SkinName", RegType::String, "C:\\Skins\\bleu.skin");
    store.SetValue("SOFTWARE\\Arbrelis\\Settings", "Vide", RegType::String, "");
    store.SetValue("SOFTWARE\\Arbrelis\\Settings", "Nombre", RegType::DWord, std::string("\x01\0\0\0", 4));
    store.SetValue("SOFTWARE\\Arbrelis\\Locked", "SkinName", RegType::String, "C:\\Skins\\gris.skin");
    store.DenyReadWrite("SOFTWARE\\Arbrelis\\Locked");
    // The default stands in for a missing value, a missing section and a section that does not
    // open. It does not replace a stored empty string, and a value of the wrong type still raises
    // an error.
    const struct {
        const char* section;
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"Settings", "SkinName", "C:\\Skins\\bleu.skin", nullptr},
        {"settings", "skinname", "C:\\Skins\\bleu.skin", nullptr},
        {"\\SOFTWARE\\Arbrelis\\Settings", "SkinName", "C:\\Skins\\bleu.skin", nullptr},
        {"Settings", "Absent", "défaut", nullptr},
        {"Settings", "Vide", "", nullptr},
        {"Absente", "SkinName", "défaut", nullptr},
        {"Locked", "SkinName", "défaut", nullptr},
        {"Settings", "Nombre", "", "Type de données incorrect pour 'Nombre'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.name);
        tk::TRegIniFile reader;
        ASSERT_TRUE(reader.OpenKey("\\SOFTWARE\\Arbrelis", false));
        std::string text;
        EXPECT_EQ(RegistryError([&] { text = reader.ReadString(c.section, c.name, "défaut"); }),
                  c.error ? c.error : "");
        if (!c.error) {
            EXPECT_EQ(text, c.text);
        }
        // The section is opened and closed on the side, so the reader is back at its own key, also
        // in the row that ends in an error.
        EXPECT_EQ(reader.CurrentPath(), "SOFTWARE\\Arbrelis");
        EXPECT_EQ(store.OpenKeys(), 1) << "the subkey is closed again";
    }
}

// Creating is separate from opening: the missing parents are made as well, but the reader stays
// without a current key.
TEST_F(Registry, CreateKeyMakesTheMissingKeysAndClosesThem) {
    tk::TRegistry reader;
    reader.CreateKey("Software\\Quendralscope\\");
    EXPECT_TRUE(store.HasKey("SOFTWARE\\QUENDRALSCOPE"));
    EXPECT_EQ(store.OpenKeys(), 0);
    EXPECT_EQ(reader.CurrentPath(), "");
    reader.CreateKey("\\Software\\Quendralscope");  // already there
    EXPECT_TRUE(store.HasKey("Software\\Quendralscope"));
}

// The same refusal is reported in two ways: CreateKey raises an error with the text untouched,
// trailing backslash included, while OpenKey returns false.
TEST_F(Registry, CreateKeyFailureNamesTheKeyTextAsPassed) {
    store.AddKey("Software");
    store.DenySubkeys("Software");
    tk::TRegistry reader;
    EXPECT_EQ(RegistryError([&] { reader.CreateKey("Software\\Quendralscope\\"); }),
              "Echec à la création de la clé Software\\Quendralscope\\");
    EXPECT_FALSE(reader.OpenKey("Software\\Quendralscope", true)) << "an open that may create fails quietly";
    EXPECT_FALSE(store.HasKey("Software\\Quendralscope"));
}

TEST_F(Registry, WriteStringSetsAPlainString) {
    tk::TRegistry writer;
    ASSERT_TRUE(writer.OpenKey("Software\\Quendralscope", true));
    writer.WriteString("dossier", "C:\\Cartes Québec");
    const tk::RegValue* value = store.Value("Software\\Quendralscope", "DOSSIER");
    // Stops here on a missing value, because the next lines follow the pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Type, RegType::String);
    // Exactly the bytes passed, with no closing NUL stored.
    EXPECT_EQ(value->Data, "C:\\Cartes Québec");
}

TEST_F(Registry, WriteStringFailures) {
    store.AddKey("Software\\Quendralscope");
    store.DenyWrites("Software\\Quendralscope");
    tk::TRegistry writer;
    // Reading without an open key gives an empty text, but writing without one is an error.
    EXPECT_EQ(RegistryError([&] { writer.WriteString("dossier", "C:"); }),
              "Echec à la définition des données pour 'dossier'")
        << "no key open";
    // The denial applies to writing values and not to opening the key, so the failure comes from
    // WriteString itself.
    ASSERT_TRUE(writer.OpenKey("Software\\Quendralscope", false));
    EXPECT_EQ(RegistryError([&] { writer.WriteString("dossier", "C:"); }),
              "Echec à la définition des données pour 'dossier'");
    // The refused write leaves no empty value behind.
    EXPECT_EQ(store.Value("Software\\Quendralscope", "dossier"), nullptr);
}

TEST_F(Registry, ReleasingTheReaderClosesItsKey) {
    store.SetValue("Software\\Quendralscope", "dossier", RegType::Binary, "\x01");
    {
        tk::TRegistry reader;
        ASSERT_TRUE(reader.OpenKey("Software\\Quendralscope", false));
        // Opens the same key again by its full path; the first handle must be released, or the
        // count would be 2.
        ASSERT_TRUE(reader.OpenKey("\\Software\\Quendralscope", false));
        EXPECT_EQ(store.OpenKeys(), 1) << "opening another key closes the current one";
        // A failed read leaves the key open, so closing it remains the destructor's work.
        EXPECT_NE(RegistryError([&] { reader.ReadString("dossier"); }), "");
    }
    EXPECT_EQ(store.OpenKeys(), 0);
}

}  // namespace

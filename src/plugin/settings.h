// The registry settings that the plug-in reads and writes, all under
// HKEY_CURRENT_USER: each key's text as the plug-in opens it and the names
// of its values. A key text with a leading backslash and one without are
// both taken from the root.
#pragma once

namespace quendral {

// The host's key, whose subkey "Settings" holds the host's skin file.
constexpr char kHostKey[] = "\\SOFTWARE\\Arbrelis";
constexpr char kHostSettingsSection[] = "Settings";
constexpr char kSkinNameValue[] = "SkinName";

// The host's current place.
constexpr char kPlaceKey[] = "\\SOFTWARE\\Arbrelis\\Quendral";
constexpr char kLatitudeValue[] = "LATITUDE";
constexpr char kLongitudeValue[] = "LONGITUDE";
constexpr char kTownValue[] = "VILLE";

// The map folder, shared with Quendralscope.
constexpr char kMapFolderKey[] = "Software\\Quendralscope";
constexpr char kMapFolderValue[] = "dossier";

}  // namespace quendral

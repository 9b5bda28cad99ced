// The plug-in's registry settings as the tests name them: each key as a
// path below HKEY_CURRENT_USER, and the names of its values.
#pragma once

#include "driver.h"
#include "plugin/settings.h"

#include <string>

namespace wt {

// A key text of the plug-in's as a path below HKEY_CURRENT_USER.
inline std::wstring KeyPath(const char* keyText) { return Widen(keyText[0] == '\\' ? keyText + 1 : keyText); }

inline const std::wstring kArbrelisKey = KeyPath(quendral::kHostKey);
inline const std::wstring kSettingsKey = kArbrelisKey + L"\\" + Widen(quendral::kHostSettingsSection);
inline const std::wstring kSkinName = Widen(quendral::kSkinNameValue);
inline const std::wstring kPlaceKey = KeyPath(quendral::kPlaceKey);
inline const std::wstring kLatitude = Widen(quendral::kLatitudeValue);
inline const std::wstring kLongitude = Widen(quendral::kLongitudeValue);
inline const std::wstring kTown = Widen(quendral::kTownValue);
inline const std::wstring kMapKey = KeyPath(quendral::kMapFolderKey);
inline const std::wstring kMapFolder = Widen(quendral::kMapFolderValue);

}  // namespace wt

// The user's regional settings from the system.
#pragma once

#include "toolkit/locale.h"

namespace tk::win32 {

class Win32RegionalSettings : public IRegionalSettings {
public:
    char DecimalSeparator() override;
};

}  // namespace tk::win32

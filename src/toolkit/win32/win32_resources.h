// Bitmap resources of the library's own module.
#pragma once

#include "toolkit/resources.h"

namespace tk::win32 {

class Win32Resources : public IResources {
public:
    TBitmap Bitmap(const String& name) override;
    std::optional<std::string> Data(const String& name) override;
};

}  // namespace tk::win32

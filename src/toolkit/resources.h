// Pictures kept in the library's resources.
#pragma once

#include "controls.h"

#include <optional>

namespace tk {

class IResources {
public:
    virtual ~IResources() = default;
    // The bitmap resource of that name, or an empty bitmap when there is none.
    virtual TBitmap Bitmap(const String& name) = 0;
    // The bytes of the raw data resource of that name, or nothing.
    virtual std::optional<std::string> Data(const String& name) = 0;
};

}  // namespace tk

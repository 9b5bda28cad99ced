// The user's regional settings, as the number conversions use them.
#pragma once

namespace tk {

class IRegionalSettings {
public:
    virtual ~IRegionalSettings() = default;
    // The decimal separator of the user's settings, read at each call.
    virtual char DecimalSeparator() = 0;
};

}  // namespace tk

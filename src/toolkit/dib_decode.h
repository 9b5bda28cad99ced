// Decoding of device-independent bitmaps as a bitmap resource holds them
// (the info header, any colour table, then the pixel rows).
#pragma once

#include "controls.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace tk {

// A bitmap of a format we do not read, or one cut short.
class DibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Uncompressed 24- and 32-bit bitmaps, bottom-up or top-down, into top-down
// BGRA rows with alpha 255. Throws DibError on any other format, on a size
// out of range, or on data too short for its header or its rows.
TBitmap DecodeDib(const std::uint8_t* data, std::size_t size);

}  // namespace tk

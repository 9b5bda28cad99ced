// Decoding of JPEG pictures held in memory, such as the banner kept in the
// resources, into 32-bit pixels ready for a device-independent bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace tk {

struct DecodedImage {
    int width = 0, height = 0;
    // height rows of width pixels, top row first; each pixel is the bytes
    // blue, green, red, alpha, with alpha always 255.
    std::vector<uint8_t> bgra;
};

// A JPEG stream that libjpeg refused or found damaged; what() is libjpeg's text.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes the complete JPEG stream data[0..size). Colour and grayscale
// pictures are accepted. Throws JpegError on a malformed, truncated or
// otherwise damaged stream, including one libjpeg would only warn about.
DecodedImage DecodeJpeg(const uint8_t* data, std::size_t size);

}  // namespace tk

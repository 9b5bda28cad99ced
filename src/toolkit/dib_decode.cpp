/*
 * Reads the little-endian header fields, checks them against the supported formats and the data
 * size, then copies pixels row by row. The checks come first, so neither the allocation nor the
 * row pointers rest on sizes the data cannot back.
 */
#include "dib_decode.h"

namespace tk {

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
    // The top byte is widened to unsigned before its shift, which could otherwise run into the
    // sign bit of an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;

}  // namespace

TBitmap DecodeDib(const std::uint8_t* data, std::size_t size) {
    if (size < kInfoHeaderSize) throw DibError("bitmap header cut short");
    const std::uint32_t headerSize = Read32(data);
    const auto width = static_cast<std::int32_t>(Read32(data + 4));
    const auto height = static_cast<std::int32_t>(Read32(data + 8));
    const std::uint16_t planes = Read16(data + 12);
    const std::uint16_t bits = Read16(data + 14);
    const std::uint32_t compression = Read32(data + 16);
    const std::uint32_t coloursUsed = Read32(data + 32);
    if (headerSize < kInfoHeaderSize || planes != 1 || (bits != 24 && bits != 32) || compression != kUncompressed)
        throw DibError("bitmap format not supported");
    // INT32_MIN has no positive counterpart that the bitmap's int height could hold.
    if (width <= 0 || height == 0 || height == INT32_MIN) throw DibError("bitmap size out of range");

    // A positive height stores the bottom row first.
    const bool bottomUp = height > 0;
    const std::uint64_t rows = bottomUp ? height : -static_cast<std::int64_t>(height);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits take 9 bytes and are stored in
    // 12.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t offset = std::uint64_t{headerSize} + std::uint64_t{coloursUsed} * 4;
    // The first test keeps size - offset from wrapping round. The product fits 64 bits, as both
    // dimensions are below 2^31.
    if (offset > size || stride * rows > size - offset) throw DibError("bitmap rows cut short");

    TBitmap bitmap;
    bitmap.Width = width;
    bitmap.Height = static_cast<int>(rows);
    bitmap.Bgra.resize(static_cast<std::size_t>(width) * rows * 4);
    const std::size_t step = bits / 8;
    std::uint8_t* out = bitmap.Bgra.data();
    for (std::uint64_t y = 0; y < rows; ++y) {
        const std::uint8_t* in = data + offset + stride * (bottomUp ? rows - 1 - y : y);
        for (std::int32_t x = 0; x < width; ++x, in += step) {
            *out++ = in[0];
            *out++ = in[1];
            *out++ = in[2];
            *out++ = 255;
        }
    }
    return bitmap;
}

}  // namespace tk

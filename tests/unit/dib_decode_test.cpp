/*
 * Checks DecodeDib on small bitmaps built in memory. A Header with defaults for its later fields
 * is written out byte by byte in front of the given rows, and the decoder gets the result as a
 * pointer and a size. One test compares the decoded pixels; the other spoils a good bitmap in one
 * way at a time and expects a DibError.
 */
#include "toolkit/dib_decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The cases fill this by position and leave the tail at its defaults, so reordering fields changes
// their meaning. The order is not that of the stored header, where the size comes first.
struct Header {
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bits;
    std::uint32_t compression = 0;
    std::uint16_t planes = 1;
    std::uint32_t colours = 0;
    std::uint32_t size = 40;
};

void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The info header, then the colour table and rows as given.
Bytes Dib(const Header& h, const Bytes& rest) {
    Bytes out;
    Put32(out, h.size);
    Put32(out, static_cast<std::uint32_t>(h.width));
    // The cast keeps the two's complement bits, so a height of -2 is stored as FE FF FF FF.
    Put32(out, static_cast<std::uint32_t>(h.height));
    Put16(out, h.planes);
    Put16(out, h.bits);
    Put32(out, h.compression);
    Put32(out, 0);  // image size, unused for uncompressed rows
    Put32(out, 3780);
    Put32(out, 3780);
    Put32(out, h.colours);
    Put32(out, 0);
    // The fields take 40 bytes. A declared size of 108 adds 68 zeros, while one of 12 cuts nothing
    // off, so in that case just the size field is wrong.
    out.resize(h.size < out.size() ? out.size() : h.size, 0);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// A row of one 24-bit pixel takes three bytes plus one of padding. A positive height stores the
// bottom row first, so 4, 5, 6 leads the first result.
TEST(DecodeDib, RowsComeOutTopDownInBgraWithFullAlpha) {
    const struct {
        const char* what;
        Header header;
        Bytes stored;
        int width, height;
        Bytes bgra;
    } cases[] = {
        {"24 bits bottom-up, rows padded to four bytes", {1, 2, 24}, {1, 2, 3, 0, 4, 5, 6, 0},
         1, 2, {4, 5, 6, 255, 1, 2, 3, 255}},
        {"24 bits, three pixels and three bytes of padding a row", {3, 1, 24},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}, 3, 1, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}},
        {"32 bits top-down, the fourth byte ignored", {2, -2, 32},
         {1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 0, 10, 11, 12, 0}, 2, 2,
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
        {"a colour table before the rows", {1, 1, 24, 0, 1, 2}, {0, 0, 0, 0, 1, 1, 1, 1, 7, 8, 9, 0},
         1, 1, {7, 8, 9, 255}},
        {"a longer header before the rows", {1, 1, 24, 0, 1, 0, 108}, {7, 8, 9, 0}, 1, 1, {7, 8, 9, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes data = Dib(c.header, c.stored);
        const tk::TBitmap b = tk::DecodeDib(data.data(), data.size());
        EXPECT_EQ(b.Width, c.width);
        EXPECT_EQ(b.Height, c.height);
        EXPECT_EQ(b.Bgra, c.bgra);
    }
}

TEST(DecodeDib, RefusesOtherFormatsAndShortData) {
    const Header good{1, 1, 24};
    const Bytes row{1, 2, 3, 0};
    struct Case {
        const char* what;
        Bytes data;
    };
    auto with = [&](auto change) {
        Header h = good;
        change(h);
        return Dib(h, row);
    };
    Bytes shortHeader = Dib(good, {});
    shortHeader.resize(39);
    // The byte taken off is padding, so a last row without its full padding is refused too.
    Bytes shortRows = Dib(good, row);
    shortRows.pop_back();
    // The largest height overflows a 32-bit size calculation, and INT32_MIN has no positive
    // counterpart in 32 bits.
    const Case cases[] = {
        {"header cut short", shortHeader},
        {"last row cut short", shortRows},
        {"colour table beyond the data", with([](Header& h) { h.colours = 1000; })},
        {"8 bits a pixel", with([](Header& h) { h.bits = 8; })},
        {"16 bits a pixel", with([](Header& h) { h.bits = 16; })},
        {"run-length compressed", with([](Header& h) { h.compression = 1; })},
        {"bit fields", with([](Header& h) { h.compression = 3; })},
        {"two planes", with([](Header& h) { h.planes = 2; })},
        {"core header of 12 bytes", with([](Header& h) { h.size = 12; })},
        {"zero width", with([](Header& h) { h.width = 0; })},
        {"negative width", with([](Header& h) { h.width = -1; })},
        {"zero height", with([](Header& h) { h.height = 0; })},
        {"height too large for the data", with([](Header& h) { h.height = 0x7FFFFFFF; })},
        {"smallest height", with([](Header& h) { h.height = INT32_MIN; })},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(tk::DecodeDib(c.data.data(), c.data.size()), tk::DibError) << c.what;
    }
}

}  // namespace

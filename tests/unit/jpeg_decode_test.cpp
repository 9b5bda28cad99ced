#include "toolkit/jpeg_decode.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tk::DecodedImage;
using tk::DecodeJpeg;
using tk::JpegError;

std::vector<uint8_t> ReadTestFile(const std::string& name) {
    const std::string bytes = ut::FileBytes(std::string(TEST_DATA_DIR) + "/" + name);
    return {bytes.begin(), bytes.end()};
}

DecodedImage DecodeTestFile(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadTestFile(name);
    return DecodeJpeg(bytes.data(), bytes.size());
}

struct Rgb {
    int r, g, b;
};

struct Spot {
    int x, y;
    Rgb colour;
};

// Lossy coding moves flat colours by a few levels, and more near an edge
// between two colours, so the checked pixels keep a few pixels from the edges.
void ExpectPixel(const DecodedImage& image, const Spot& spot) {
    SCOPED_TRACE("pixel " + std::to_string(spot.x) + "," + std::to_string(spot.y));
    const std::size_t index = static_cast<std::size_t>(spot.y) * image.width + spot.x;
    const uint8_t* p = &image.bgra.at(index * 4);
    const Rgb& want = spot.colour;
    constexpr int kTolerance = 12;
    EXPECT_LE(std::abs(p[0] - want.b), kTolerance) << "blue " << int{p[0]};
    EXPECT_LE(std::abs(p[1] - want.g), kTolerance) << "green " << int{p[1]};
    EXPECT_LE(std::abs(p[2] - want.r), kTolerance) << "red " << int{p[2]};
}

TEST(DecodeJpeg, PictureGivesTopDownOpaqueBgraRows) {
    const struct {
        const char* file;
        int width, height;
        std::vector<Spot> spots;
    } cases[] = {
        // 4:2:0 chroma, and neither side a whole number of 16-pixel blocks.
        // Top left red, top right green, bottom left blue, bottom right white.
        {"quadrants.jpg", 42, 22,
         {{0, 0, {255, 0, 0}},
          {8, 4, {255, 0, 0}},
          {33, 4, {0, 255, 0}},
          {8, 17, {0, 0, 255}},
          {33, 17, {255, 255, 255}},
          {41, 21, {255, 255, 255}}}},
        // One grey component: 12 black columns, then 13 white ones.
        {"gray.jpg", 25, 10,
         {{0, 0, {0, 0, 0}}, {6, 9, {0, 0, 0}}, {18, 0, {255, 255, 255}}, {24, 9, {255, 255, 255}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const DecodedImage image = DecodeTestFile(c.file);
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        ASSERT_EQ(image.bgra.size(), static_cast<std::size_t>(c.width) * c.height * 4);
        for (const Spot& spot : c.spots) {
            ExpectPixel(image, spot);
        }
        for (std::size_t i = 3; i < image.bgra.size(); i += 4) {
            ASSERT_EQ(image.bgra[i], 255) << "alpha of pixel " << i / 4;
        }
    }
}

TEST(DecodeJpeg, DamagedStreamThrowsJpegError) {
    const std::vector<uint8_t> whole = ReadTestFile("quadrants.jpg");
    const uint8_t start_of_scan[] = {0xFF, 0xDA};
    const auto scan = std::search(whole.begin(), whole.end(), std::begin(start_of_scan),
                                  std::end(start_of_scan));
    ASSERT_NE(scan, whole.end());
    const auto cut_at = [&](std::vector<uint8_t>::const_iterator end) {
        return std::vector<uint8_t>(whole.begin(), end);
    };

    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"cut inside the tables", cut_at(whole.begin() + (scan - whole.begin()) / 2)},
        // libjpeg itself only warns here and pads the picture with grey.
        {"cut inside the scan data", cut_at(scan + (whole.end() - scan) / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(DecodeJpeg(c.bytes.data(), c.bytes.size()), JpegError);
    }
}

}  // namespace

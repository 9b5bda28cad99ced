/*
 * Checks how six texts become a latitude and longitude box with a current place, and how that box
 * is cut into 19 latitude and 12 longitude bands. ReadGridBounds fills the bounds and both steps,
 * LatEdge and LongEdge derive the edges from them, and LocateBand turns a place into a row counted
 * from the north and a column counted from the west. The fixture reads the same layout texts
 * before each of its tests, so a test may overwrite its bounds freely. The remaining tests build
 * their own bounds, to look at steps that miss the maxima and at conversions that stop half way.
 */
#include "core/locator.h"

#include "core/convert.h"
#include "core/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The order is southern, northern, western and eastern bound, then the latitude and longitude of
// the place. The decimals use a comma, so the separator passed along with them must be ','.
const core::GridTexts kLayoutTexts = {"42,4833333", "50,8", "-4,483333", "8,1759302", "48,85", "2,35"};

class LayoutBox : public ::testing::Test {
protected:
    void SetUp() override { core::ReadGridBounds(bounds, kLayoutTexts, ','); }

    core::GridBounds bounds;
};

TEST_F(LayoutBox, ReadsTheBoundsAndThePlace) {
    EXPECT_EQ(bounds.LatMini, 42.4833333L);
    EXPECT_EQ(bounds.LatMaxi, 50.8L);
    EXPECT_EQ(bounds.LongMini, -4.483333L);
    EXPECT_EQ(bounds.LongMaxi, 8.1759302L);
    EXPECT_EQ(bounds.CurrentLat, 48.85L);
    EXPECT_EQ(bounds.CurrentLong, 2.35L);
    // The steps are the extent divided by the number of bands: (50.8 - 42.4833333) / 19 =
    // 0.4377193 and (8.1759302 + 4.483333) / 12 = 1.0549386.
    EXPECT_EQ(core::FloatToStr(bounds.LatStep, ','), "0,4377193");
    EXPECT_EQ(core::FloatToStr(bounds.LongStep, ','), "1,0549386");
}

// The comparison is exact on purpose. If rounding left the last longitude edge below the maximum,
// a place between the two would fall into no column.
TEST_F(LayoutBox, LastEdgesAreTheMaximaThemselves) {
    EXPECT_EQ(core::LatEdge(bounds, 19), bounds.LatMaxi);
    EXPECT_EQ(core::LongEdge(bounds, 12), bounds.LongMaxi);
}

// Panels 1 to 20 hold the latitude edges from south to north and panels 21 to 33 the longitude
// edges from west to east. Panel 26 is longitude edge 5: -4.483333 + 5 * 1.0549386 = 0.79136.
TEST_F(LayoutBox, ThresholdTexts) {
    const auto texts = core::ThresholdTexts(bounds, ',');
    const struct {
        int panel;
        const char* text;
    } cases[] = {
        {1, "42,4833333"},  {2, "42,9210526"},  {3, "43,3587719"},  {16, "49,0491228"}, {19, "50,3622807"},
        {20, "50,8"},       {21, "-4,483333"},  {22, "-3,4283944"}, {25, "-0,2635786"}, {26, "0,79136"},
        {28, "2,9012372"},  {32, "7,1209916"},  {33, "8,1759302"},
    };
    for (const auto& c : cases) EXPECT_EQ(texts[c.panel - 1], c.text) << "Panel" << c.panel;
}

// Rows 1 and 21 and columns 1 and 14 lie outside the bands. Lyon's latitude is 7.46 steps above
// the minimum, so it lies above edge 7 and gets row 20 - 7 = 13; its longitude is 8.85 steps from
// the west, which gives column 2 + 8 = 10.
TEST_F(LayoutBox, PlacesFallIntoTheirBands) {
    const struct {
        const char* latitude;
        const char* longitude;
        int row;
        int column;
    } cases[] = {
        {"48,85", "2,35", 6, 8},        // Paris
        {"45,75", "4,85", 13, 10},      // Lyon
        {"43,3", "5,4", 19, 11},
        {"47,22", "-1,55", 10, 4},
        {"48,39", "-4,49", 7, 1},       // west of the box
        {"42,4", "1,5", 21, 7},         // south of it
        {"51", "2,35", 1, 8},           // north of it
        {"42,4833333", "2,35", 20, 8},  // on the southern bound
        {"50,8", "2,35", 1, 8},         // on the northern bound
        {"49,2", "8,1759302", 5, 14},   // on the eastern bound
        {"49,2", "8,17", 5, 13},
        {"47", "-3", 10, 3},
        {"50", "-4", 3, 2},
    };
    for (const auto& c : cases) {
        core::ReadGridBounds(bounds, {"42,4833333", "50,8", "-4,483333", "8,1759302", c.latitude, c.longitude}, ',');
        const core::Band band = core::LocateBand(bounds, bounds.CurrentLat, bounds.CurrentLong);
        EXPECT_EQ(band.row, c.row) << c.latitude << ' ' << c.longitude;
        EXPECT_EQ(band.column, c.column) << c.latitude << ' ' << c.longitude;
    }
}

TEST_F(LayoutBox, AnEdgeBelongsToTheBandNorthOrEastOfIt) {
    const long double latitude = 48.85L;
    const long double longitude = 2.35L;
    for (int k = 0; k <= 19; ++k) {
        const long double edge = core::LatEdge(bounds, k);
        EXPECT_EQ(core::LocateBand(bounds, edge, longitude).row, 20 - k) << "LatEdge " << k;
        // nextafter gives the closest smaller long double, so the change of row is pinned to the
        // edge itself and a tolerance in the comparison would fail here.
        EXPECT_EQ(core::LocateBand(bounds, std::nextafter(edge, -1000.0L), longitude).row, 21 - k) << "below LatEdge " << k;
    }
    for (int m = 0; m <= 12; ++m) {
        const long double edge = core::LongEdge(bounds, m);
        EXPECT_EQ(core::LocateBand(bounds, latitude, edge).column, 2 + m) << "LongEdge " << m;
        EXPECT_EQ(core::LocateBand(bounds, latitude, std::nextafter(edge, -1000.0L)).column, 1 + m)
            << "below LongEdge " << m;
    }
}

// Latitude 19.2 lies above the last edge but below the maximum and still counts as row 2.
// Longitude 12.2 lies in the matching gap, yet gets column 0, meaning no column, because column 13
// stops at edge 12 and column 14 starts at 12.5.
TEST(LocateBand, RowTwoEndsAtTheMaximumColumnThirteenAtTheLastEdge) {
    // Steps that miss the maxima: the last edges are 19 and 12, the maxima 19.5 and 12.5.
    core::GridBounds bounds;
    bounds.LatMaxi = 19.5L;
    bounds.LatStep = 1;
    bounds.LongMaxi = 12.5L;
    bounds.LongStep = 1;
    EXPECT_EQ(core::LocateBand(bounds, 19.2L, 0.5L).row, 2);
    EXPECT_EQ(core::LocateBand(bounds, 19.5L, 0.5L).row, 1);
    EXPECT_EQ(core::LocateBand(bounds, 0.5L, 11.9L).column, 13);
    EXPECT_EQ(core::LocateBand(bounds, 0.5L, 12.2L).column, 0);
    EXPECT_EQ(core::LocateBand(bounds, 0.5L, 12.5L).column, 14);
}

TEST(ReadGridBounds, StopsAtTheFirstTextThatDoesNotConvert) {
    core::GridBounds complete;
    core::ReadGridBounds(complete, kLayoutTexts, ',');
    // A marker that differs from the values read from these texts, so a field still holding it was
    // not written.
    const long double kept = 99;

    const struct {
        const char* name;
        core::GridTexts texts;
        char separator;
        const char* failing;
        // Each step is stored as soon as its two bounds are known, which is why a bad western
        // bound leaves 3 values: LatMini, LatMaxi and LatStep.
        int stored;  // values stored, in the order of the steps
    } cases[] = {
        {"point as the user's separator", kLayoutTexts, '.', "42,4833333", 0},
        {"empty northern bound", {"42,4833333", "", "-4,483333", "8,1759302", "48,85", "2,35"}, ',', "", 1},
        {"bad western bound", {"42,4833333", "50,8", "x", "8,1759302", "48,85", "2,35"}, ',', "x", 3},
        {"bad eastern bound", {"42,4833333", "50,8", "-4,483333", "8 ,1", "48,85", "2,35"}, ',', "8 ,1", 4},
        {"latitude with a point", {"42,4833333", "50,8", "-4,483333", "8,1759302", "48.85", "2,35"}, ',', "48.85", 6},
        {"empty place", {"42,4833333", "50,8", "-4,483333", "8,1759302", "", ""}, ',', "", 6},
        {"empty longitude", {"42,4833333", "50,8", "-4,483333", "8,1759302", "48,85", ""}, ',', "", 7},
    };
    for (const auto& c : cases) {
        core::GridBounds bounds{kept, kept, kept, kept, kept, kept, kept, kept};
        try {
            core::ReadGridBounds(bounds, c.texts, c.separator);
            // Without this line a case in which nothing is thrown would pass the message check by
            // skipping it.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const core::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(c.failing) + "' n'est pas une valeur en virgule flottante correcte")
                << c.name;
        }
        // Listed in the order in which ReadGridBounds stores the values, because the index is
        // compared with the count of stored ones. This is not the order of the members in the
        // structure.
        const struct {
            long double core::GridBounds::*value;
            const char* name;
        } steps[] = {
            {&core::GridBounds::LatMini, "LatMini"},       {&core::GridBounds::LatMaxi, "LatMaxi"},
            {&core::GridBounds::LatStep, "LatStep"},       {&core::GridBounds::LongMini, "LongMini"},
            {&core::GridBounds::LongMaxi, "LongMaxi"},     {&core::GridBounds::LongStep, "LongStep"},
            {&core::GridBounds::CurrentLat, "CurrentLat"}, {&core::GridBounds::CurrentLong, "CurrentLong"},
        };
        for (int i = 0; i < 8; ++i) {
            // Fields before the stopping point must equal those of a complete read, and the later
            // ones must keep their former value: a failure rolls nothing back.
            const long double expected = i < c.stored ? complete.*steps[i].value : kept;
            EXPECT_EQ(bounds.*steps[i].value, expected) << c.name << ": " << steps[i].name;
        }
    }
}

}  // namespace

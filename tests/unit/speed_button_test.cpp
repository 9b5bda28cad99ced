/*
 * Checks which image of its glyph a speed button shows when it is up, down or being pressed, for
 * glyphs of one, three and four images.
 */
#include "toolkit/controls.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeedButton, GlyphImageFollowsTheStateWhenTheGlyphHasOne) {
    // Pressing asks for image 2 and wins over down, which asks for image 3. With three images
    // there is no image 3, so a down button shows 0.
    const struct {
        int images;
        bool down;
        bool beingPressed;
        int shown;
    } cases[] = {
        {4, false, false, 0}, {4, true, false, 3}, {4, false, true, 2}, {4, true, true, 2},
        {1, false, false, 0}, {1, true, false, 0}, {1, false, true, 0},
        {3, true, false, 0},  {3, false, true, 2},
    };
    for (const auto& c : cases) {
        tk::TPanel panel(nullptr, "Panel");
        tk::TSpeedButton button(nullptr, "Button");
        button.SetParent(&panel);
        button.NumGlyphs = c.images;
        button.GroupIndex = 1;
        if (c.down) button.SetDown(true);
        EXPECT_EQ(button.GlyphImage(c.beingPressed), c.shown)
            << c.images << " images, down " << c.down << ", being pressed " << c.beingPressed;
    }
}

}  // namespace

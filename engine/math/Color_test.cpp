/*
 * Exercises HSV conversion in both directions, and the rounding and clamping between float and
 * byte colours.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace {

TEST(Color, HSVRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    const Case cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta, 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        // Converts back from the computed values rather than the table's, so this is a true round
        // trip.
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);  // hue wraps
    // Value 2 produces (2, 0, 0), which is cut to red when hdr is off.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red);
}

TEST(Color, Color32ConversionRoundsAndClamps) {
    Color32 c = Color(1.5f, 0.5f, -1.0f, 1.0f);
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    Color back = Color32(255, 0, 51, 255);
    // 51 / 255 is 0.2.
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    // The midpoint is 0.5 in float, which rounds up to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(128, 128, 128, 128));
}

}  // namespace

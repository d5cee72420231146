/*
 * Checks that an Image keeps its fill amount within 0..1 and that the part it shows has the right
 * size and position. Each test creates an Engine before the game object that carries the Image.
 * The shape checks share one parameterised body: a FillCase sets up the image, FilledPolygon gives
 * the outline in the unit square, and Area turns that into a number to compare with the amount.
 * The last test goes through a canvas and engine steps instead, and compares vertex counts.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"

namespace {

// Shoelace formula: sums the cross products of neighbouring points, with the modulo joining the
// last point to the first. The unit square sums to 2, so halving gives 1. The absolute value makes
// clockwise and anticlockwise outlines measure the same, and an empty list gives 0.
float Area(const std::vector<Vector2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}

TEST(ImageFill, AmountsAreClamped) {
    Engine engine;
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    struct Case {
        float set, expected;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a clamp built
    // from plain comparisons can let it through. It has to end up as an empty fill, while infinity
    // counts as full.
    for (Case c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{1.0f, 1.0f},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                   Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << "set " << c.set;
    }
}

TEST(ImageFill, ValueFromASceneFileIsClampedWhenRead) {
    Engine engine;
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    const FieldInfo* field = image->type().FindField("fillAmount");
    // Stops the test here when the field is not registered, since the next statement dereferences
    // the pointer.
    ASSERT_NE(field, nullptr);
    *static_cast<float*>(field->At(static_cast<Object*>(image))) = 3.0f;
    // The 3 was written straight into the field's memory, past SetFillAmount, so it is the read
    // that has to bring it down to 1.
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
};

const char* MethodName(Image::FillMethod method) {
    switch (method) {
        case Image::FillMethod::Horizontal:
            return "Horizontal";
        case Image::FillMethod::Vertical:
            return "Vertical";
        case Image::FillMethod::Radial90:
            return "Radial90";
        case Image::FillMethod::Radial180:
            return "Radial180";
        case Image::FillMethod::Radial360:
            return "Radial360";
    }
    // Reached only by a value outside the enum; it keeps every path returning a string.
    return "?";
}

// Builds the test's name, such as "Radial90FromOrigin2Anticlockwise". GoogleTest wants parameter
// names that are unique and free of spaces and punctuation, so method, origin and direction are
// all included and simply run together.
std::string CaseName(const FillCase& c) {
    return std::string(MethodName(c.method)) + "FromOrigin" + std::to_string(c.origin) +
           (c.clockwise ? "Clockwise" : "Anticlockwise");
}

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// messages instead of raw bytes. It must therefore stay in the same namespace as FillCase.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << MethodName(c.method) << " fill, origin " << c.origin
        << (c.clockwise ? ", clockwise" : ", anticlockwise");
}

class ImageFillShape : public ::testing::TestWithParam<FillCase> {};

// The shown part grows with the amount and stays inside the rectangle. A clock
// hand sweeps angles, not areas, so radial fills match the amount exactly only
// where the square is symmetric about the hand (eighths around the centre, the
// half of a half or quarter turn).
TEST_P(ImageFillShape, CoveredAreaGrowsWithTheAmount) {
    Engine engine;
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    image->imageType = Image::Type::Filled;
    image->fillMethod = GetParam().method;
    image->fillOrigin = GetParam().origin;
    image->fillClockwise = GetParam().clockwise;
    std::vector<float> exact;
    // Picks amounts at which area and amount agree. Around the centre, 0.125 is a 45 degree turn
    // that ends at a corner and covers a triangle of area 0.5 * 0.5 * 0.5 = 0.125. At 0.1 the hand
    // stands at 36 degrees and covers only about 0.091, so such values are left out. Straight cuts
    // are linear, so there any amount will do.
    switch (GetParam().method) {
        case Image::FillMethod::Radial360:
            exact = {0.125f, 0.25f, 0.375f, 0.5f, 0.75f};
            break;
        case Image::FillMethod::Radial180:
        case Image::FillMethod::Radial90:
            exact = {0.5f};
            break;
        default:
            exact = {0.1f, 0.33f, 0.5f, 0.9f};
            break;
    }
    // Sets the amount, checks that each polygon point lies in the unit square give or take
    // rounding, and returns the covered area.
    auto areaAt = [&](float f) {
        image->SetFillAmount(f);
        auto poly = image->FilledPolygon();
        for (const Vector2& p : poly) {
            EXPECT_GE(p.x, -1e-4f);
            EXPECT_LE(p.x, 1 + 1e-4f);
            EXPECT_GE(p.y, -1e-4f);
            EXPECT_LE(p.y, 1 + 1e-4f);
        }
        // Fewer than three points enclose nothing, so an empty polygon counts as area 0.
        return poly.size() >= 3 ? Area(poly) : 0.0f;
    };
    EXPECT_EQ(areaAt(0.0f), 0.0f);
    EXPECT_NEAR(areaAt(1.0f), 1.0f, 1e-4f);
    for (float f : exact) EXPECT_NEAR(areaAt(f), f, 1e-3f) << "fill " << f;
    // Walks from 0.05 to 1 in steps of 0.05. The comparison is strict and starts from 0, so even
    // the first step must show something and no step may leave the area unchanged.
    float last = 0.0f;
    for (int i = 1; i <= 20; ++i) {
        float a = areaAt(i / 20.0f);
        EXPECT_GT(a, last) << "fill " << i / 20.0f;
        last = a;
    }
}

// Each method appears with two different origins, and each radial method runs once in each
// direction. The closing lambda names the cases through CaseName.
INSTANTIATE_TEST_SUITE_P(Methods, ImageFillShape,
                         ::testing::Values(FillCase{Image::FillMethod::Horizontal, 0, true},
                                           FillCase{Image::FillMethod::Horizontal, 1, true},
                                           FillCase{Image::FillMethod::Vertical, 0, true},
                                           FillCase{Image::FillMethod::Vertical, 1, false},
                                           FillCase{Image::FillMethod::Radial90, 0, true},
                                           FillCase{Image::FillMethod::Radial90, 2, false},
                                           FillCase{Image::FillMethod::Radial180, 0, true},
                                           FillCase{Image::FillMethod::Radial180, 3, false},
                                           FillCase{Image::FillMethod::Radial360, 0, true},
                                           FillCase{Image::FillMethod::Radial360, 2, false}),
                         [](const auto& info) { return CaseName(info.param); });

TEST(ImageFill, HorizontalFromTheRightKeepsTheRightPart) {
    Engine engine;
    Image* image = GameObject::Create("Bar")->AddComponent<Image>();
    image->imageType = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->SetFillAmount(0.25f);
    // A quarter kept on the right spans x from 1 - 0.25 = 0.75 to 1.
    for (const Vector2& p : image->FilledPolygon()) EXPECT_GE(p.x, 0.75f - 1e-5f);
}

TEST(ImageFill, RadialStartsAtTheOriginAndTurnsTheGivenWay) {
    Engine engine;
    Image* image = GameObject::Create("Clock")->AddComponent<Image>();
    image->imageType = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = 2;  // top
    image->fillClockwise = true;
    image->SetFillAmount(0.25f);
    // A quarter turn clockwise from the top covers the upper-right quarter.
    for (const Vector2& p : image->FilledPolygon()) {
        // The hand turns around (0.5, 0.5), which is itself a point of the quarter, so the limits
        // need a small tolerance for rounding. y grows upwards, so the upper half is y >= 0.5.
        EXPECT_GE(p.x, 0.5f - 1e-4f);
        EXPECT_GE(p.y, 0.5f - 1e-4f);
    }
}

TEST(ImageFill, EmptyFillDrawsNothing) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    Image* image = uitest::MakeElement<Image>("Bar", canvas->transform(), Vector2(), Vector2(100, 10));
    // A frame has to run before the count is read; this one, with the image fully shown, is the
    // baseline.
    engine.Step(1);
    int full = UIModule::instance()->frameVertexCount();
    image->imageType = Image::Type::Filled;
    image->SetFillAmount(0.0f);
    engine.Step(1);
    // The fully shown image is one quad of four vertices. Comparing with the baseline keeps the
    // check independent of anything else drawn in the frame.
    EXPECT_EQ(UIModule::instance()->frameVertexCount(), full - 4);
}

}  // namespace

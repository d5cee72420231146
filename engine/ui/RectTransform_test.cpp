/*
 * Checks where canvas elements end up on screen for given anchors, pivots, positions, sizes,
 * scales and offsets. Each test starts an Engine, builds a canvas and its elements with the uitest
 * helpers, and then runs a layout, either through Canvas::ForceUpdateCanvases or by stepping the
 * engine once. Corners, rectangles and positions are read back after that. A table of cases covers
 * placement inside a parent, and the single tests after it cover the screen size, the scale factor
 * and the link to the Transform. Where the screen size is not set, the canvas centre is expected
 * at (640, 360).
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITestScene.h"

namespace {

// One row of the placement table: the parent's size, the child's five layout inputs and the
// rectangle they should give. The initialisers are positional, so the order of these fields is the
// order of the values in each row.
struct LayoutCase {
    const char* name;
    Vector2 parentSize;
    Vector2 anchorMin, anchorMax, pivot;
    Vector2 anchoredPosition, sizeDelta;
    Rect expectedInParent;  // x, y of the lower-left corner from the parent's lower-left corner, size
};

// GoogleTest finds this by argument lookup and prints the inputs of a failing case in readable
// form instead of as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    auto v = [os](const char* label, Vector2 p) {
        *os << ", " << label << " (" << p.x << ", " << p.y << ")";
    };
    *os << c.name;
    v("parent", c.parentSize);
    v("anchors", c.anchorMin);
    v("to", c.anchorMax);
    v("pivot", c.pivot);
    v("position", c.anchoredPosition);
    v("size delta", c.sizeDelta);
}

class RectTransformLayout : public ::testing::TestWithParam<LayoutCase> {};

// Builds canvas, parent and child, gives the child the inputs of the case and lays the canvas out
// at once, without stepping the engine.
TEST_P(RectTransformLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* parent = uitest::MakeElement("Parent", canvas->transform(), Vector2(0, 0), c.parentSize);
    parent->SetPivot(Vector2(0, 0));  // the parent's lower-left corner at the screen centre
    RectTransform* child = uitest::MakeElement("Child", parent->transform(), Vector2(), Vector2());
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.anchoredPosition);
    child->SetSizeDelta(c.sizeDelta);
    Canvas::ForceUpdateCanvases();

    auto corners = child->GetWorldCorners();
    // The parent is anchored at the canvas centre with a zero position and a (0, 0) pivot, so its
    // lower-left corner lies at this point. Subtracting it turns the child's world corners into
    // distances from the parent's corner, the form the table uses.
    const float ox = 640, oy = 360;
    EXPECT_NEAR(corners[0].x - ox, c.expectedInParent.x, 1e-3f);
    EXPECT_NEAR(corners[0].y - oy, c.expectedInParent.y, 1e-3f);
    // Corner 2 is the upper right and corner 0 the lower left. Their difference is the size
    // because nothing here is rotated or scaled.
    EXPECT_NEAR(corners[2].x - corners[0].x, c.expectedInParent.width, 1e-3f);
    EXPECT_NEAR(corners[2].y - corners[0].y, c.expectedInParent.height, 1e-3f);
    EXPECT_NEAR(child->rect().width, c.expectedInParent.width, 1e-3f);
}

// In CentreAnchorLowerLeftPivot the anchor point is (100, 50), the position moves the pivot to
// (110, 55), and a (0, 0) pivot makes that the lower-left corner. In StretchWithInset the anchors
// span 200 by 100 and the size delta takes off 20 and 10, leaving 180 by 90; the centre pivot
// splits the gap, so the corner is at (10, 5). In HorizontalStretchOnly the pivot's height is 50 +
// 10 = 60, and half of the height 30 below it gives 45.
INSTANTIATE_TEST_SUITE_P(
    AnchorsPivotsParents, RectTransformLayout,
    ::testing::Values(
        LayoutCase{"CentreAnchorCentrePivot",
                   {200, 100},
                   {.5f, .5f},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {40, 20},
                   {80, 40, 40, 20}},
        LayoutCase{"CentreAnchorLowerLeftPivot",
                   {200, 100},
                   {.5f, .5f},
                   {.5f, .5f},
                   {0, 0},
                   {10, 5},
                   {40, 20},
                   {110, 55, 40, 20}},
        LayoutCase{"UpperRightAnchorUpperRightPivot",
                   {200, 100},
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -10},
                   {40, 20},
                   {150, 70, 40, 20}},
        LayoutCase{"LowerLeftAnchor", {300, 50}, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {5, 5, 10, 10}},
        LayoutCase{
            "StretchFillsParent", {200, 100}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 200, 100}},
        LayoutCase{
            "StretchWithInset", {200, 100}, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {10, 5, 180, 90}},
        LayoutCase{"StretchInsetLowerLeftPivot",
                   {200, 100},
                   {0, 0},
                   {1, 1},
                   {0, 0},
                   {10, 5},
                   {-20, -10},
                   {10, 5, 180, 90}},
        LayoutCase{"HorizontalStretchOnly",
                   {400, 100},
                   {0, .5f},
                   {1, .5f},
                   {.5f, .5f},
                   {0, 10},
                   {0, 30},
                   {0, 45, 400, 30}},
        LayoutCase{"HalfAnchorsOtherParent",
                   {600, 300},
                   {.25f, .25f},
                   {.75f, .75f},
                   {.5f, .5f},
                   {0, 0},
                   {0, 0},
                   {150, 75, 300, 150}}),
    [](const auto& info) { return std::string(info.param.name); });

// Anchors from (0, 0) to (1, 1) with a zero size delta copy the parent's rectangle, so the corners
// of this element show the canvas's own extent in pixels.
TEST(RectTransform, ScreenCanvasCoversTheScreen) {
    Engine engine;
    Screen::SetSize(800, 600);
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* full = uitest::MakeElement("Full", canvas->transform(), Vector2(), Vector2());
    full->SetAnchorMin(Vector2(0, 0));
    full->SetAnchorMax(Vector2(1, 1));
    engine.Step(1);
    auto c = full->GetWorldCorners();
    EXPECT_NEAR(c[0].x, 0, 1e-3f);
    EXPECT_NEAR(c[0].y, 0, 1e-3f);
    EXPECT_NEAR(c[2].x, 800, 1e-3f);
    EXPECT_NEAR(c[2].y, 600, 1e-3f);
}

TEST(RectTransform, ScaleFactorShrinksCanvasUnits) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    canvas->scaleFactor = 2.0f;
    RectTransform* box = uitest::MakeElement("Box", canvas->transform(), Vector2(100, 0), Vector2(50, 50));
    engine.Step(1);
    auto c = box->GetWorldCorners();
    // In canvas units the left edge is 100 - 25 = 75 from the centre. A scale factor of 2 makes
    // that 150 pixels, and the 50 unit width becomes 100.
    EXPECT_NEAR(c[0].x, 640 + 2 * 75, 1e-3f);
    EXPECT_NEAR(c[2].x - c[0].x, 100, 1e-3f);
}

TEST(RectTransform, MovingTheTransformMovesTheElement) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* box = uitest::MakeElement("Box", canvas->transform(), Vector2(0, 0), Vector2(20, 20));
    engine.Step(1);
    // Scripts place screen-space elements at screen points through the Transform.
    box->transform()->SetPosition(Vector3(100, 50, 0));
    // Read without a layout in between: the anchored position must already reflect the move made
    // through the Transform.
    EXPECT_NEAR(box->anchoredPosition().x, 100 - 640, 1e-3f);
    EXPECT_NEAR(box->anchoredPosition().y, 50 - 360, 1e-3f);
    engine.Step(1);
    // The next layout must keep the moved position and not put the element back where it was first
    // laid out.
    EXPECT_NEAR(box->transform()->position().x, 100, 1e-3f);
    box->SetAnchoredPosition(Vector2(10, 0));
    // The other direction works at once too: an anchored x of 10 from the centre gives 640 + 10,
    // with no step needed.
    EXPECT_NEAR(box->transform()->position().x, 650, 1e-3f);
}

TEST(RectTransform, RotationAndScaleComeFromTheTransform) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* box = uitest::MakeElement("Box", canvas->transform(), Vector2(0, 0), Vector2(100, 20));
    box->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    box->transform()->SetLocalScale(Vector3(2, 2, 2));
    engine.Step(1);
    // Scaled by 2 the box is 200 by 40, and the turn puts its long side upright. It reaches 100 up
    // but 20 sideways, so a point 90 above the centre is inside and one 90 to the right is
    // outside.
    EXPECT_TRUE(box->ContainsScreenPoint(Vector2(640, 360 + 90)));  // along the turned long side
    EXPECT_FALSE(box->ContainsScreenPoint(Vector2(640 + 90, 360)));
}

TEST(RectTransform, OffsetsMoveTheEdges) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* box = uitest::MakeElement("Box", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    engine.Step(1);
    // The box spans -50 to 50 on both axes. Raising the lower edge to -20 leaves the upper edge at
    // 50, so the height becomes 70, while the unchanged x keeps the width at 100.
    box->SetOffsetMin(Vector2(-50, -20));
    EXPECT_NEAR(box->sizeDelta().x, 100, 1e-4f);
    EXPECT_NEAR(box->sizeDelta().y, 70, 1e-4f);
    EXPECT_NEAR(box->offsetMax().y, 50, 1e-4f);
}

}  // namespace

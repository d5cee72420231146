/*
 * Checks the screen geometry, colour and lifetime of GUIText and GUITexture. Each test builds its
 * own Engine before creating objects, and those that expect exact pixels also set the screen to
 * 1000 x 500. Text sizes depend on font metrics, so the tests check edges, centres and ratios of a
 * block rather than its exact width.
 */
#include "engine/ui/GUIText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIModule.h"

namespace {

// One row of the table: the Transform position as a viewport point, the offset in pixels, and the
// result counted from the bottom left.
struct OffsetCase {
    Vector3 viewport;
    Vector2 pixelOffset;
    Vector2 expected;  // screen anchor point
};

TEST(GUIText, PixelOffsetsMoveTheAnchorPoint) {
    Engine engine;
    Screen::SetSize(1000, 500);
    GUIText* text = GameObject::Create("HungerText")->AddComponent<GUIText>();
    text->text = "Hunger: 10";
    for (const OffsetCase& c :
         {OffsetCase{{0, 0, 0}, {0, 0}, {0, 0}}, OffsetCase{{0.5f, 0.5f, 0}, {0, 0}, {500, 250}},
          OffsetCase{{0, 1, 0}, {10, -30}, {10, 470}},
          OffsetCase{{0.9f, 0.1f, 0}, {-25.5f, 4}, {874.5f, 54}}}) {
        text->transform()->SetPosition(c.viewport);
        text->pixelOffset = c.pixelOffset;
        Vector2 a = text->ScreenAnchorPoint();
        EXPECT_NEAR(a.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(a.y, c.expected.y, 1e-3f);
    }
}

TEST(GUIText, AnchorPicksThePointOfTheBlock) {
    Engine engine;
    Screen::SetSize(1000, 500);
    GUIText* text = GameObject::Create("Gold")->AddComponent<GUIText>();
    text->text = "Gold";
    text->fontSize = 20;
    text->transform()->SetPosition(Vector3(0.5f, 0.5f, 0));
    text->anchor = TextAnchor::UpperLeft;
    Rect r = text->GetScreenRect();
    EXPECT_NEAR(r.x, 500, 1e-3f);
    // With y up, the top edge is y + height, so an upper anchor pins that sum, while LowerRight
    // below pins y itself.
    EXPECT_NEAR(r.y + r.height, 250, 1e-3f);
    EXPECT_GT(r.width, 20);
    text->anchor = TextAnchor::MiddleCenter;
    Rect m = text->GetScreenRect();
    EXPECT_NEAR(m.center().x, 500, 1e-3f);
    EXPECT_NEAR(m.center().y, 250, 1e-3f);
    text->anchor = TextAnchor::LowerRight;
    Rect l = text->GetScreenRect();
    EXPECT_NEAR(l.x + l.width, 500, 1e-3f);
    EXPECT_NEAR(l.y, 250, 1e-3f);
}

TEST(GUIText, FontSizeScalesTheBlock) {
    Engine engine;
    GUIText* text = GameObject::Create("Help")->AddComponent<GUIText>();
    text->text = "Press E";
    text->fontSize = 10;
    float small = text->GetScreenRect().width;
    text->fontSize = 40;
    // Going from size 10 to 40 should give a ratio of 4; the tolerance leaves room for widths that
    // do not scale exactly.
    EXPECT_NEAR(text->GetScreenRect().width / small, 4.0f, 0.3f);
}

TEST(GUITexture, PixelInsetPlacesTheRectangle) {
    Engine engine;
    Screen::SetSize(1000, 500);
    GUITexture* tex = GameObject::Create("Crosshair")->AddComponent<GUITexture>();
    tex->transform()->SetPosition(Vector3(0.5f, 0.5f, 0));
    // Zero scale removes the viewport-sized part, so the inset alone gives the size: x is 500 - 16
    // = 484 and y is 250 - 16 = 234.
    tex->transform()->SetLocalScale(Vector3(0, 0, 1));
    tex->pixelInset = Rect(-16, -16, 32, 32);
    Rect r = tex->GetScreenRect();
    EXPECT_EQ(r, Rect(484, 234, 32, 32));
    // Full scale centred on the middle starts at 500 - 500 = 0 and spans the whole screen.
    tex->transform()->SetLocalScale(Vector3(1, 1, 1));
    tex->pixelInset = Rect();
    EXPECT_EQ(tex->GetScreenRect(), Rect(0, 0, 1000, 500));  // full screen overlay
}

TEST(GUIText, MaterialColourTintsTheText) {
    Engine engine;
    GUIText* text = GameObject::Create("Fps")->AddComponent<GUIText>();
    text->color = Color(1, 1, 1, 0.5f);
    // Checked before material() is called, so this covers the path without a material.
    EXPECT_EQ(text->drawColor(), Color(1, 1, 1, 0.5f));
    text->material()->SetColor(Color::yellow);
    const Color y = Color::yellow;
    EXPECT_EQ(text->drawColor(), Color(y.r, y.g, y.b, 0.5f * y.a));
}

TEST(GUIText, DrawsOnlyWhileEnabled) {
    Engine engine;
    GUIText* text = GameObject::Create("Thirst")->AddComponent<GUIText>();
    text->text = "Thirst";
    engine.Step(1);
    EXPECT_GT(UIModule::instance()->frameVertexCount(), 0);
    text->SetEnabled(false);
    engine.Step(1);
    // A count of zero shows that disabling took the text out of the module's list, as nothing else
    // in this scene draws.
    EXPECT_EQ(UIModule::instance()->frameVertexCount(), 0);
}

}  // namespace

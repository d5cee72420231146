/*
 * Checks how an icon on the map shows and hides its circle area, toggles its info panel and goes
 * away on request. SetUp builds a MiniMap root with a MaskHelper object below it and the icon
 * beside that mask. SetCircleArea moves the circle from the icon to the mask's holder, and
 * HideCircleArea brings it back. The tests share this hierarchy and the Engine that steps it.
 */
#include "game/player/IconItem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/MaskHelper.h"
#include "game/player/MiniMap.h"

namespace {

// A map interface root with its mask, and an icon with a circle area under it.
class IconTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = GameObject::Create("MiniMap");
        map = root->AddComponent<MiniMap>();
        map->m_Type = MiniMap::RenderType::RealTime;
        map->IconMultiplier = 1.5f;
        GameObject* maskObj = GameObject::Create("Mask");
        maskObj->transform()->SetParent(root->transform(), false);
        mask = maskObj->AddComponent<MaskHelper>();
        GameObject* holder = GameObject::Create("Circles");
        holder->transform()->SetParent(maskObj->transform(), false);
        mask->MaskIconRoot = holder->AddComponent<RectTransform>();
        GameObject* iconObj = GameObject::Create("Icon");
        // The icon stays inactive while its parts are attached, so CircleAreaRect is already set
        // when the icon is switched on.
        iconObj->SetActive(false);
        iconObj->transform()->SetParent(root->transform(), false);
        GameObject* circle = GameObject::Create("Circle");
        circle->transform()->SetParent(iconObj->transform(), false);
        circleRect = circle->AddComponent<RectTransform>();
        circleImage = circle->AddComponent<Image>();
        icon = iconObj->AddComponent<IconItem>();
        icon->CircleAreaRect = circleRect;
        iconObj->SetActive(true);
    }

    Engine engine;
    GameObject* root = nullptr;
    MiniMap* map = nullptr;
    MaskHelper* mask = nullptr;
    RectTransform* circleRect = nullptr;
    Image* circleImage = nullptr;
    IconItem* icon = nullptr;
};

TEST_F(IconTest, StartsTransparentWithItsCircleHidden) {
    ASSERT_TRUE(icon->m_CanvasGroup);
    EXPECT_FLOAT_EQ(icon->m_CanvasGroup->alpha(), 0.0f);
    EXPECT_TRUE(icon->m_CanvasGroup->ignoreParentGroups);
    EXPECT_FALSE(circleRect->gameObject()->activeSelf());
}

TEST_F(IconTest, TheCircleAreaGoesUnderTheMaskSizedByTheRadius) {
    RectTransform* shown = icon->SetCircleArea(4.0f, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(shown, circleRect);
    EXPECT_EQ(circleRect->transform()->parent(), mask->MaskIconRoot->transform());
    // With radius 4 and the multiplier 1.5 from SetUp, each side is 4 × 10 × 1.5 = 60.
    EXPECT_EQ(circleRect->sizeDelta(), Vector2(60, 60)) << "radius × 10 × the icon multiplier";
    EXPECT_EQ(circleImage->color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(circleRect->gameObject()->activeSelf());
    icon->HideCircleArea();
    // Hiding also hands the circle back to the icon, so it does not stay behind among the mask's
    // children.
    EXPECT_EQ(circleRect->transform()->parent(), icon->transform());
    EXPECT_FALSE(circleRect->gameObject()->activeSelf());
}

TEST_F(IconTest, WithoutACircleAreaThereIsNothingToShow) {
    // An icon may have no circle area: the call then answers null, which callers must expect.
    icon->CircleAreaRect = nullptr;
    EXPECT_EQ(icon->SetCircleArea(4.0f, Color::white), nullptr);
}

TEST_F(IconTest, TheInfoPanelToggles) {
    icon->InfoItem();
    EXPECT_TRUE(icon->open);
    icon->InfoItem();
    EXPECT_FALSE(icon->open);
}

TEST_F(IconTest, AnImmediateRemovalTakesTheIconAtOnce) {
    // The Ref turns false once its object is gone, which a raw pointer could not show.
    Ref<GameObject> alive = icon->gameObject();
    icon->DestroyIcon(true);
    engine.Step(1);
    EXPECT_FALSE(alive);
}

}  // namespace

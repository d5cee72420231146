/*
 * Tests the life of a minimap icon in simulated time: its queued creation, fade-in, placement on
 * the map and removal. Build sets up a map with easily checked proportions, Item adds a marked
 * object, and Seconds advances the engine so that the delays run out. The timing tests look
 * shortly before and after a deadline, while the placement tests wait until the size has eased to
 * its goal. The edge arithmetic is checked separately by calling MapPosition with viewport points.
 */
#include "game/player/MiniMapItem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/IconItem.h"
#include "game/player/MiniMap.h"

namespace {

constexpr int kFps = 60;
constexpr float kMapSide = 200.0f;

// A minimap over the origin (orthographic, 30 units to each side, 200 × 200 interface root), the main
// camera leading to a switched-off player whose counter spaces the icons, and an icon template.
class ItemFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        MiniMap::isFullScreen = false;
        // Screen size is global, so it is kept here and restored in TearDown.
        width_ = Screen::width();
        height_ = Screen::height();
        Screen::SetWidth(600);  // a square screen keeps the minimap camera's view square
        Screen::SetHeight(600);
    }
    void TearDown() override {
        Screen::SetWidth(width_);
        Screen::SetHeight(height_);
    }
    int width_ = 0;
    int height_ = 0;
    void Build(bool withPlayer = true) {
        if (withPlayer) {
            GameObject* playerObj = GameObject::Create("FPS Player");
            // Only the player's counter is needed, so the object stays off and its own behaviour
            // does not run.
            playerObj->SetActive(false);
            player = playerObj->AddComponent<FPSPlayer>();
            GameObject* mainCam = GameObject::Create("Main Camera");
            mainCam->SetTag("MainCamera");
            mainCam->AddComponent<Camera>()->SetEnabled(false);
            auto* control = mainCam->AddComponent<CameraControl>();
            control->SetEnabled(false);
            control->playerObj = playerObj;
        }
        GameObject* rig = GameObject::Create("MiniMap Rig");
        rig->SetActive(false);
        rig->transform()->SetPosition(Vector3(0, 100, 0));
        // Pitching the rig by 90 degrees makes the camera look straight down, with world x to the
        // right and world z upwards on the map.
        rig->transform()->SetEulerAngles(Vector3(90, 0, 0));
        GameObject* camObj = GameObject::Create("MiniMap Camera");
        camObj->transform()->SetParent(rig->transform(), false);
        cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        // This is half the view's height, so 60 world units span the 200-wide root and one unit is
        // about 3.33 on the map.
        cam->orthographicSize = 30;
        cam->SetEnabled(false);
        GameObject* ui = GameObject::Create("MiniMap UI");
        ui->transform()->SetParent(rig->transform(), false);
        root = ui->AddComponent<RectTransform>();
        root->SetSizeDelta(Vector2(kMapSide, kMapSide));
        map = rig->AddComponent<MiniMap>();
        map->m_Type = MiniMap::RenderType::RealTime;
        map->MMCamera = cam;
        map->MMUIRoot = root;
        // Both kinds of rotation are off to keep the camera's axes fixed; a turning map would
        // change the expected positions.
        map->SmoothRotation = false;
        map->DynamicRotation = false;
        rig->SetActive(true);
        iconTemplate = GameObject::Create("Icon");
        iconTemplate->AddComponent<RectTransform>();
        // The image starts disabled so that a test can see the item switch it on.
        iconTemplate->AddComponent<Image>()->SetEnabled(false);
        auto* icon = iconTemplate->AddComponent<IconItem>();
        icon->TargetGrapihc = iconTemplate->GetComponent<Image>();
        icon->DeathIcon = World::current().CreateAsset<Sprite>();
        iconTemplate->SetActive(false);
        engine.Step(1);
    }
    // The object is switched on only after its fields are set, because enabling starts the routine
    // that reads the delay.
    MiniMapItem* Item(const Vector3& at, int delay = 1) {
        GameObject* go = GameObject::Create("Marked");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* item = go->AddComponent<MiniMapItem>();
        item->GraphicTemplate = iconTemplate;
        item->delay = delay;
        go->SetActive(true);
        return item;
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 1.9 s is 114 steps.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine;
    FPSPlayer* player = nullptr;
    Camera* cam = nullptr;
    RectTransform* root = nullptr;
    MiniMap* map = nullptr;
    GameObject* iconTemplate = nullptr;
};

TEST_F(ItemFixture, TheFirstIconComesAfterItsDelayAndOneQueuedSecond) {
    Build();
    // A delay of 1 s plus a counter of 1 puts the icon at 2 s.
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    Seconds(1.9f);
    EXPECT_FALSE(item->cacheItem) << "not before 2 s";
    Seconds(0.2f);
    ASSERT_TRUE(item->cacheItem);
    EXPECT_EQ(item->cacheItem->transform()->parent(), root->transform());
    EXPECT_EQ(player->delaycreate, 1);
}

TEST_F(ItemFixture, ItemsEnabledTogetherAreSpacedASecondApart) {
    Build();
    std::vector<MiniMapItem*> items;
    // The loop enables all six before any time passes, so their counters run from 1 to 6.
    for (int i = 0; i < 6; ++i) items.push_back(Item(Vector3(static_cast<float>(i), 0, 0)));
    Seconds(6.9f);
    EXPECT_TRUE(items[4]->cacheItem) << "the fifth at 1 + 5 s";
    EXPECT_FALSE(items[5]->cacheItem) << "the sixth waits 1 + 6 s";
    Seconds(0.2f);
    EXPECT_TRUE(items[5]->cacheItem);
}

TEST_F(ItemFixture, WithoutAPlayerTheIconStillComesAfterItsOwnDelay) {
    Build(false);
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    Seconds(1.1f);
    EXPECT_TRUE(item->cacheItem);
}

TEST_F(ItemFixture, WithoutAMinimapItSaysSoAndMakesNoIcon) {
    // Build is not called, so no map exists when the item looks for one.
    LogCapture log;
    GameObject* go = GameObject::Create("Marked");
    auto* item = go->AddComponent<MiniMapItem>();
    item->GraphicTemplate = GameObject::Create("Icon");
    Seconds(1.2f);
    EXPECT_FALSE(item->cacheItem);
    EXPECT_TRUE(log.Contains("You need a MiniMap in scene for use MiniMap Items."));
}

TEST_F(ItemFixture, TheIconFadesInAfterItsRenderDelayAndItsImageShowsTwoSecondsLater) {
    Build();
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    // The icon was made at about 2 s; the times below count on from there.
    Seconds(2.05f);
    ASSERT_TRUE(item->cacheItem);
    auto* group = item->cacheItem->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // About 0.35 s after creation, just past the default render delay of 0.3 s, so the fade has
    // barely begun.
    Seconds(0.3f);
    EXPECT_LT(group->alpha(), 0.2f) << "still waiting out the render delay";
    Seconds(0.3f);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Alpha is full while the image is still off: the fade and the image run on separate timers,
    // and the second needs 2 s from creation.
    EXPECT_FALSE(item->Graphic->enabled());
    Seconds(1.0f);
    EXPECT_TRUE(item->Graphic->enabled());
}

TEST_F(ItemFixture, AnIconFollowsItsTargetAcrossTheMap) {
    Build();
    // 15 of 60 units is a quarter of the view, so the viewport point is (0.75, 0.25) and the icon
    // lands at (50, -50).
    MiniMapItem* item = Item(Vector3(15, 0, -15));
    Seconds(5.0f);
    auto* rect = item->cacheItem->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 0.5f) << "a quarter of the map to the right";
    EXPECT_NEAR(rect->anchoredPosition().y, -50.0f, 0.5f);
    EXPECT_NEAR(rect->sizeDelta().x, item->Size, 0.5f);
}

struct EdgeCase {
    const char* name;
    // Viewport coordinates, where 0 to 1 spans the map and values outside lie beyond it.
    float viewX, viewY;
    bool onEdge;
    float x, y;
};

class EdgeClamp : public ItemFixture, public ::testing::WithParamInterface<EdgeCase> {};

// The border is 5 inside a 200-wide map: icons beyond it sit at ±95 and take the off-screen size.
TEST_P(EdgeClamp, PinsToTheBorder) {
    const EdgeCase c = GetParam();
    Build();
    // No time is stepped after this; MapPosition needs only its arguments and the item's default
    // border and OffScreen.
    auto* item = GameObject::Create("Marked")->AddComponent<MiniMapItem>();
    bool onEdge = false;
    const Vector3 p = item->MapPosition(Vector3(c.viewX, c.viewY, 0), Vector2(kMapSide, kMapSide), onEdge);
    EXPECT_EQ(onEdge, c.onEdge);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
}

// On a 200-wide map 0.975 gives 195 - 100 = 95, exactly the border, while 0.9749 gives 94.98 and
// stays free. The point at -3 would land at -700 and is clamped to -95.
INSTANTIATE_TEST_SUITE_P(MiniMapItem, EdgeClamp,
                         ::testing::Values(EdgeCase{"Centre", 0.5f, 0.5f, false, 0, 0},
                                           EdgeCase{"ExactlyOnTheBorder", 0.975f, 0.5f, true, 95, 0},
                                           EdgeCase{"AHairInside", 0.9749f, 0.5f, false, 94.98f, 0},
                                           EdgeCase{"FarLeft", -3.0f, 0.5f, true, -95, 0},
                                           EdgeCase{"FarAboveAndRight", 2.0f, 4.0f, true, 95, 95}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST_F(ItemFixture, AnOffMapIconShrinksToTheOffScreenSize) {
    Build();
    // At x = 500 the unclamped position would be about 1667, far past the border at 95.
    MiniMapItem* item = Item(Vector3(500, 0, 0));
    Seconds(4.0f);
    auto* rect = item->cacheItem->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 95.0f);
    EXPECT_NEAR(rect->sizeDelta().x, item->OffScreenSize, 0.5f);
}

// With the compass circle an item is pinned at d × CompassSize + 0.5 once |x| reaches that.
TEST_F(ItemFixture, WithTheCompassCircleFarItemsArePinnedToTheCircle) {
    Build();
    map->useCompassRotation = true;
    // A small circle puts the pin at 20.5, well inside the border at 95, so the result can only
    // come from the compass branch.
    map->CompassSize = 40;
    GameObject* player = GameObject::Create("Followed");
    // The followed object stands at the origin, so the direction to the item is purely along x.
    map->m_Target = player;
    MiniMapItem* item = Item(Vector3(500, 0, 0));
    Seconds(4.0f);
    auto* rect = item->cacheItem->GetComponent<RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition().x, 0.5f * 40 + 0.5f, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, 0.5f, 0.01f);
    EXPECT_NEAR(rect->sizeDelta().x, item->OffScreenSize, 0.5f);
}

TEST_F(ItemFixture, DisablingRemovesTheIconAtOnce) {
    Build();
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    Seconds(2.1f);
    // A separate reference to the icon shows its destruction without relying on the item's own
    // field.
    Ref<GameObject> icon = item->cacheItem;
    ASSERT_TRUE(icon);
    item->gameObject()->SetActive(false);
    engine.Step(1);
    EXPECT_FALSE(icon);
}

TEST_F(ItemFixture, ADeathWithoutTheItemsOwnIconShowsTheWidgetsForFiveSeconds) {
    Build();
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    Seconds(2.1f);
    Ref<GameObject> icon = item->cacheItem;
    IconItem* widget = icon->GetComponent<IconItem>();
    // The item has no DeathIcon of its own, so none is passed and the widget falls back on its own
    // sprite.
    item->DestroyItem(false);
    EXPECT_EQ(widget->TargetGrapihc->sprite.get(), widget->DeathIcon.get());
    // The checks at 4.8 s and 5.2 s enclose the five-second limit.
    Seconds(4.8f);
    EXPECT_TRUE(icon);
    Seconds(0.4f);
    EXPECT_FALSE(icon);
}

TEST_F(ItemFixture, DestroyingBeforeTheIconExistsDoesNotStopItsCreation) {
    Build();
    MiniMapItem* item = Item(Vector3(5, 0, 5));
    // There is no icon yet, so the call returns early and the waiting routine goes on to make one.
    item->DestroyItem(true);
    Seconds(2.1f);
    EXPECT_TRUE(item->cacheItem);
}

}  // namespace

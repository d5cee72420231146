/*
 * Builds a small scene with a camera, a canvas and a map, then checks where the marker images end
 * up on the map. Fixture tests add markers with Marker, step the engine so that each marker's
 * Start can make its image, and read the result through Placed or IsIndicatorVisible.
 * MiniMapHandler::singleton is static and shared between tests, so the fixture clears it after
 * each one. The MiniMapMissing tests build their own engine instead, to cover a scene without a
 * map and one with two.
 */
#include "game/framework/combat/MiniMapHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/combat/IndicatorsHandler.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/combat/MinimapBase.h"

namespace {

constexpr float kMapRadius = 100.0f;
const Vector2 kCentre(0.5f, 0.5f);

// Anchors and pivot at the centre make the anchored position an offset from the parent's centre.
// Because the two anchors coincide, the size delta is the full width and height.
RectTransform* Centred(GameObject* object, float size) {
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(kCentre);
    rect->SetAnchorMax(kCentre);
    rect->SetPivot(kCentre);
    rect->SetSizeDelta(Vector2(size, size));
    return rect;
}

// A camera at the origin facing `heading` degrees from north, and a map of radius 100 on a canvas.
class MiniMap : public ::testing::Test {
  protected:
    void SetUp() override {
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        map = GameObject::Create("MiniMap");
        // The map stays inactive until the disc, the indicators and the handler are in place, so
        // the handler first becomes active with its children already under it.
        map->SetActive(false);
        map->transform()->SetParent(canvas->transform(), false);
        Centred(map, 2 * kMapRadius);
        GameObject* disc = GameObject::Create("MinimapBase");
        disc->transform()->SetParent(map->transform(), false);
        Centred(disc, 2 * kMapRadius);
        disc->AddComponent<MinimapBase>();
        GameObject* indicators = GameObject::Create("Indicators");
        indicators->transform()->SetParent(map->transform(), false);
        Centred(indicators, 2 * kMapRadius);
        indicators->AddComponent<IndicatorsHandler>();
        handler = map->AddComponent<MiniMapHandler>();
        map->SetActive(true);
    }
    // The static singleton would otherwise carry over into the next test.
    void TearDown() override { MiniMapHandler::singleton = nullptr; }

    // The marker has no image until its Start has run, so step the engine before reading its image
    // or position.
    MiniMapIndicator* Marker(const Vector3& at) {
        GameObject* owner = GameObject::Create("Target");
        owner->transform()->SetPosition(at);
        return owner->AddComponent<MiniMapIndicator>();
    }
    // Dereferences the image unchecked, so it needs a marker whose Start has found a map.
    static Vector2 Placed(MiniMapIndicator* indicator) {
        return indicator->Indicator()->GetComponent<RectTransform>()->anchoredPosition();
    }

    Engine engine;
    GameObject* camera = nullptr;
    GameObject* map = nullptr;
    MiniMapHandler* handler = nullptr;
};

// The disc is 200 by 200 and centred, so its first corner lies 100 from the centre on both axes.
TEST_F(MiniMap, TheRadiusIsHalfTheDiscsSmallerSide) {
    EXPECT_FLOAT_EQ(handler->actualRadious, kMapRadius);
}

struct RingCase {
    const char* name;
    float northDistance;
    bool hideBeyondRadius;
    bool shown;
    // Halfway, 1750 of 3500 gives 89 / 2 = 44.5. Both pinned cases expect 89 * 4000 / 3500, about
    // 101.7, so a pinned icon sits at one fixed distance whether its target is 3600 or 3999 away.
    float fromCentre;  // map units, when shown
};

class MiniMapRings : public MiniMap, public ::testing::WithParamInterface<RingCase> {};

TEST_P(MiniMapRings, PlacementByDistanceAndTheEdgeRings) {
    const RingCase& c = GetParam();
    handler->hideIfIsBeyondRadious = c.hideBeyondRadius;
    // The marker is 5 units above the ground, yet the expected place depends on its distance to
    // the north alone.
    MiniMapIndicator* indicator = Marker(Vector3(0.0f, 5.0f, c.northDistance));
    // Start has to create and register the image before the handler can place it.
    engine.Step(2);
    ASSERT_EQ(indicator->IsIndicatorVisible(), c.shown);
    // A hidden icon has no expected position, so the check ends here.
    if (!c.shown) return;
    const Vector2 at = Placed(indicator);
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, c.fromCentre, 0.05f) << "north is the map's up";
}

// Radius 100, indicator 22: the edge distance 3500 maps to 100 - 11 = 89 units.
INSTANTIATE_TEST_SUITE_P(
    Distances, MiniMapRings,
    ::testing::Values(RingCase{"HalfwayToTheEdge", 1750.0f, true, true, 44.5f},
                      RingCase{"AtTheEdge", 3500.0f, true, true, 89.0f},
                      RingCase{"PastTheEdgeHidden", 3600.0f, true, false, 0.0f},
                      RingCase{"PastTheEdgePinned", 3600.0f, false, true, 89.0f * 4000.0f / 3500.0f},
                      RingCase{"JustInsideTheMaximumPinned", 3999.0f, false, true, 89.0f * 4000.0f / 3500.0f},
                      RingCase{"BeyondTheMaximumHidden", 4001.0f, false, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniMap, TheMapTurnsWithTheCameraAndIconsStayUpright) {
    // The camera now faces east, which puts the marker, 1750 units to the east, straight ahead of
    // it.
    camera->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    MiniMapIndicator* indicator = Marker(Vector3(1750.0f, 0.0f, 0.0f));
    engine.Step(2);
    // The anchored position is measured in the map's own unturned frame, so the icon is still at x
    // = 44.5. The map's turn of 90 degrees about z then carries its right side to the top, where a
    // target straight ahead belongs.
    const Vector2 at = Placed(indicator);
    EXPECT_NEAR(at.x, 44.5f, 0.05f) << "east of the camera is the map's right before the map turns";
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_NEAR(map->transform()->eulerAngles().z, 90.0f, 0.01f);
    // An icon that inherited the map's 90 degrees would have its up vector at (-1, 0, 0), with y
    // near 0 instead of 1.
    const Vector3 up = indicator->Indicator()->transform()->rotation() * Vector3::up;
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST_F(MiniMap, AnIndicatorSwitchedOffHidesAndComesBack) {
    MiniMapIndicator* indicator = Marker(Vector3(0.0f, 0.0f, 100.0f));
    engine.Step(2);
    ASSERT_TRUE(indicator->IsIndicatorVisible());
    // One step is enough in each direction, because visibility follows the flag on the next frame.
    indicator->isActive = false;
    engine.Step(1);
    EXPECT_FALSE(indicator->IsIndicatorVisible());
    indicator->isActive = true;
    engine.Step(1);
    EXPECT_TRUE(indicator->IsIndicatorVisible());
}

TEST_F(MiniMap, AnIndicatorGoesWithItsOwnerAndCanBeRemoved) {
    MiniMapIndicator* kept = Marker(Vector3(0.0f, 0.0f, 100.0f));
    MiniMapIndicator* gone = Marker(Vector3(0.0f, 0.0f, 200.0f));
    engine.Step(1);
    ASSERT_EQ(handler->indicatorList.size(), 2u);
    // Taken before the owner is destroyed, since the marker can't be asked for its image
    // afterwards. The Ref tests false once the image is gone.
    Ref<GameObject> image = gone->Indicator()->gameObject();
    Object::Destroy(gone->gameObject());
    engine.Step(1);
    EXPECT_FALSE(image) << "its image went with it";
    handler->RemoveIndicator(kept);
    // Only the kept marker was removed by hand, so an empty list also shows that the destroyed
    // marker's entry has been dropped.
    EXPECT_TRUE(handler->indicatorList.empty());
}

TEST(MiniMapMissing, AnIndicatorWithoutAMapLeavesItsOwnerInPlay) {
    Engine engine;
    LogCapture log;
    GameObject* owner = GameObject::Create("Enemy");
    auto* indicator = owner->AddComponent<MiniMapIndicator>();
    // Gives Start time to run and its destruction of the unused image time to take effect before
    // the lookups below.
    engine.Step(2);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "WARNING: There is no canvas for this minimap"));
    EXPECT_TRUE(owner->activeSelf());
    EXPECT_EQ(GameObject::Find("Enemy"), owner) << "the owner is not destroyed";
    EXPECT_EQ(GameObject::Find("Indicator"), nullptr) << "the image with nowhere to show is gone";
    EXPECT_FALSE(indicator->IsIndicatorVisible());
}

// The refusal is a null result and a warning, and it holds without a single engine step.
TEST(MiniMapMissing, TwoMapsAreRefused) {
    Engine engine;
    LogCapture log;
    for (int i = 0; i < 2; ++i) GameObject::Create("Map")->AddComponent<MiniMapHandler>();
    EXPECT_EQ(MiniMapHandler::CreateIfNotExists(), nullptr);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "WARNING: Only one minimap allowed at the same time"));
}

}  // namespace

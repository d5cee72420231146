/*
 * Checks that a drag surface finds its minimap, follows a single pointer and obeys the map's drag
 * switch. The fixture builds a small rig with the surface as its child, and the tests call the
 * pointer handlers directly, then read the map's DragOffset.
 */
#include "game/player/MiniMapDragArea.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/MiniMap.h"

namespace {

class DragAreaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // DragOnlyOnFullScreen is true by default, so the drag is tried on a full-screen map.
        MiniMap::isFullScreen = true;
        GameObject* rigObj = GameObject::Create("MiniMap");
        // The rig stays off until the map is configured and the surface has its parent, because
        // Awake searches from the root.
        rigObj->SetActive(false);
        map = rigObj->AddComponent<MiniMap>();
        map->m_Type = MiniMap::RenderType::RealTime;
        GameObject* surface = GameObject::Create("Drag surface");
        surface->transform()->SetParent(rigObj->transform(), false);
        area = surface->AddComponent<MiniMapDragArea>();
        rigObj->SetActive(true);
        engine.Step(1);
    }
    // The flag is static and would otherwise leak into later tests.
    void TearDown() override { MiniMap::isFullScreen = false; }
    static PointerEventData At(int id, float x, float y) {
        PointerEventData e;
        e.pointerId = id;
        e.position = Vector2(x, y);
        return e;
    }

    Engine engine;
    MiniMap* map = nullptr;
    MiniMapDragArea* area = nullptr;
};

TEST_F(DragAreaTest, FindsItsMinimapBelowTheRoot) {
    EXPECT_EQ(area->MiniMap.get(), map);
}

// The pointer's motion times the frame time, times the drag gain, pushes the map the other way.
TEST_F(DragAreaTest, OnePointerDragsTheMapAgainstItsMotion) {
    // No engine step follows, so the handlers see this same frame time.
    const float dt = Time::deltaTime();
    area->OnPointerDown(At(3, 100, 100));
    EXPECT_TRUE(area->touched);
    area->OnDrag(At(7, 300, 300));
    EXPECT_EQ(map->DragOffset, Vector3::zero) << "another pointer is ignored";
    area->OnDrag(At(3, 140, 120));
    // The pointer went from 100 to 140, a motion of 40; its 20 upwards goes to z with the gain
    // 0.35.
    EXPECT_NEAR(map->DragOffset.x, -0.5f * 40.0f * dt, 1e-5f);
    EXPECT_NEAR(map->DragOffset.z, -0.35f * 20.0f * dt, 1e-5f);
    EXPECT_EQ(area->origin, Vector2(140, 120));
    area->OnPointerUp(At(3, 140, 120));
    EXPECT_FALSE(area->touched);
    EXPECT_EQ(area->direction, Vector2::zero);
}

TEST_F(DragAreaTest, AMinimapThatMayNotBeDraggedIgnoresThePointer) {
    map->CanDragMiniMap = false;
    area->OnPointerDown(At(1, 0, 0));
    EXPECT_FALSE(area->touched);
}

}  // namespace

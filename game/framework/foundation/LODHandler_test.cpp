/*
 * Checks when the handler forces a level and when it leaves the groups alone. The fixture builds a
 * main camera, a group with two levels and the handler; the tests then move the camera and step
 * the engine.
 */
#include "game/framework/foundation/LODHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

namespace {

class LevelOfDetail : public ::testing::Test {
  protected:
    void SetUp() override {
        // The camera references are static and outlive a test, so they are cleared to keep one
        // test's camera out of the next.
        WeAreTheMainCamera::realCamera.Reset();
        WeAreTheMainCamera::primaryCamera.Reset();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
        camera = cameraObject->transform();
        group = GameObject::Create("House")->AddComponent<LODGroup>();
        group->SetLODs(std::vector<LOD>(2));
        // Created after the group, because the handler collects the groups as it wakes.
        handler = GameObject::Create("LOD")->AddComponent<LODHandler>();
    }
    Engine engine;
    Transform* camera = nullptr;
    LODGroup* group = nullptr;
    LODHandler* handler = nullptr;
};

TEST_F(LevelOfDetail, ForcesTheFarLevelOnceWhenTheCameraRises) {
    EXPECT_EQ(LODHandler::Singleton.get(), handler);
    ASSERT_EQ(handler->LODGroupList.size(), 1u);
    engine.Step(1);
    EXPECT_EQ(handler->desiredLODIndex, -1);
    // Just above the default threshold of 60; the comparison is strict, so exactly 60 would stay
    // automatic.
    camera->SetPosition({0, 61, 0});
    engine.Step(1);
    EXPECT_EQ(handler->desiredLODIndex, 3);
    EXPECT_EQ(handler->previousDesiredLODIndex, 3);
    // Level 3 is past this group's last level: it shows its last one.
    engine.Step(1);
    EXPECT_EQ(group->currentLOD(), 1);
    // In between crossings it leaves the groups alone.
    group->ForceLOD(0);
    // If the handler forced its level on every update, the group would be back at 1 after these
    // frames.
    engine.Step(2);
    EXPECT_EQ(group->currentLOD(), 0);
    // Below the threshold again, so the desired level returns to -1 and counts as a change.
    camera->SetPosition({0, 10, 0});
    engine.Step(1);
    EXPECT_EQ(handler->previousDesiredLODIndex, -1);
}

TEST_F(LevelOfDetail, ManualModeKeepsTheChosenLevel) {
    handler->manualMode = true;
    handler->desiredLODIndex = 0;
    // High enough to force level 3 in automatic mode, so keeping 0 shows that the height is
    // ignored.
    camera->SetPosition({0, 500, 0});
    engine.Step(2);
    EXPECT_EQ(handler->desiredLODIndex, 0);
    EXPECT_EQ(handler->previousDesiredLODIndex, 0);
}

}  // namespace

/*
 * Checks which camera RealCamera returns with no marker, with a primary camera set and cleared,
 * and after the marker is destroyed. The marked camera's enabled flag is checked too, because
 * RealCamera changes it as a side effect.
 */
#include "game/framework/foundation/WeAreTheMainCamera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

class ReferenceCamera : public ::testing::Test {
  protected:
    void SetUp() override {
        // These references are static and would otherwise carry over from one test to the next.
        WeAreTheMainCamera::realCamera.Reset();
        WeAreTheMainCamera::primaryCamera.Reset();
        GameObject* go = GameObject::Create("Main Camera");
        // The fallback tests rely on Camera::main returning this tagged camera.
        go->SetTag("MainCamera");
        mainCamera = go->AddComponent<Camera>();
    }

    Camera* MakeCamera(const char* name) { return GameObject::Create(name)->AddComponent<Camera>(); }

    Engine engine;
    Camera* mainCamera = nullptr;
};

TEST_F(ReferenceCamera, WithoutAMarkerTheMainCameraIsUsed) {
    Camera* other = MakeCamera("Other");
    WeAreTheMainCamera::primaryCamera = other;
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), mainCamera);
    // With nothing marked, the primary camera is neither returned nor switched.
    EXPECT_TRUE(other->enabled());
}

TEST_F(ReferenceCamera, APrimaryCameraTakesOverAndHandsBack) {
    Camera* marked = MakeCamera("Framework Camera");
    marked->gameObject()->AddComponent<WeAreTheMainCamera>();
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), marked);
    EXPECT_TRUE(marked->enabled());

    Camera* slowMotion = MakeCamera("bulletTimeCamera");
    WeAreTheMainCamera::primaryCamera = slowMotion;
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), slowMotion);
    // It was the RealCamera call above that switched the marked camera off, not the assignment to
    // primaryCamera.
    EXPECT_FALSE(marked->enabled());

    WeAreTheMainCamera::primaryCamera.Reset();
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), marked);
    EXPECT_TRUE(marked->enabled());
}

TEST_F(ReferenceCamera, DestroyingTheMarkerReturnsToTheMainCamera) {
    Camera* marked = MakeCamera("Framework Camera");
    marked->gameObject()->AddComponent<WeAreTheMainCamera>();
    WeAreTheMainCamera::primaryCamera = MakeCamera("Primary");
    Object::Destroy(marked->gameObject());
    // One step lets the destruction finish, so OnDestroy has cleared both references before the
    // checks.
    engine.Step(1);
    EXPECT_FALSE(WeAreTheMainCamera::primaryCamera);
    EXPECT_EQ(WeAreTheMainCamera::RealCamera(), mainCamera);
}

}  // namespace

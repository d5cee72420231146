/*
 * Checks a flare's size rule, its distance limit and its hiding behind colliders in a small scene
 * with the camera at the origin. Each test gets its flare from the fixture already started, then
 * moves things and steps the engine to see the effect.
 */
#include "game/player/SimpleFlare.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kFps = 60;

class FlareFixture : public ::testing::Test {
  protected:
    SimpleFlare* Flare(SimpleFlare::FlareType type, SimpleFlare::Axis axis, float z) {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        GameObject* go = GameObject::Create("Flare");
        go->transform()->SetPosition(Vector3(0, 0, z));
        go->transform()->SetLocalScale(Vector3(1, 2, 1));
        renderer = go->AddComponent<MeshRenderer>();
        auto* flare = go->AddComponent<SimpleFlare>();
        flare->flareType = type;
        flare->axis = axis;
        // The type and axis are set before this step because Start reads flareType only once; the
        // same step already gives the flare its first size.
        engine.Step(1);
        return flare;
    }
    Engine engine;
    MeshRenderer* renderer = nullptr;
};

// At 50 units with multiplier 3: a negative flare adds 1.5 to the chosen axes, a positive one scales them.
TEST_F(FlareFixture, GrowsWithDistanceOnItsAxes) {
    SimpleFlare* negative = Flare(SimpleFlare::FlareType::Negative, SimpleFlare::Axis::X, 50);
    engine.Step(1);
    EXPECT_FLOAT_EQ(negative->Dist, 50.0f);
    EXPECT_NEAR(negative->transform()->localScale().x, 2.5f, 1e-4f);
    EXPECT_NEAR(negative->transform()->localScale().y, 2.0f, 1e-4f) << "the other axis keeps its start";
    EXPECT_EQ(negative->ScaleAt(50).x, 2.5f);
    // Set directly, since changing flareType after Start would have no effect. The base scale (1,
    // 2) times 1.5 then gives (1.5, 3).
    negative->positive = true;
    negative->axis = SimpleFlare::Axis::XY;
    const Vector3 s = negative->ScaleAt(50);
    EXPECT_NEAR(s.x, 1.5f, 1e-4f);
    EXPECT_NEAR(s.y, 3.0f, 1e-4f);
}

TEST_F(FlareFixture, BeyondItsDistanceItStopsGrowing) {
    SimpleFlare* flare = Flare(SimpleFlare::FlareType::Negative, SimpleFlare::Axis::Y, 50);
    // Base 2 plus 1.5 at distance 50. At 80 the flare would reach 2 + 2.4 = 4.4 if the limit of 60
    // did not stop it.
    EXPECT_NEAR(flare->transform()->localScale().y, 3.5f, 1e-4f);
    flare->distance = 60;
    flare->transform()->SetPosition(Vector3(0, 0, 80));
    engine.Step(1);
    EXPECT_FALSE(flare->canFade);
    EXPECT_NEAR(flare->transform()->localScale().y, 3.5f, 1e-4f) << "keeps the size it had";
}

TEST_F(FlareFixture, HidesBehindAColliderAtTheNextCheck) {
    SimpleFlare* flare = Flare(SimpleFlare::FlareType::Negative, SimpleFlare::Axis::X, 20);
    // Half a second of frames is longer than the 0.3 s interval, so at least one line check falls
    // into each of these waits.
    engine.Step(kFps / 2);
    EXPECT_TRUE(renderer->enabled());
    GameObject* wall = GameObject::Create("Wall");
    // Halfway between the flare at 20 and the camera at 0, so the wall crosses the checked line.
    wall->transform()->SetPosition(Vector3(0, 0, 10));
    wall->AddComponent<BoxCollider>()->size = Vector3(4, 4, 0.5f);
    engine.Step(kFps / 2);
    EXPECT_FALSE(renderer->enabled()) << "checked every 0.3 s";
    // Removed at once, so the next check already finds the line free.
    Object::DestroyImmediate(wall);
    engine.Step(kFps / 2);
    EXPECT_TRUE(renderer->enabled());
    (void)flare;
}

}  // namespace

// The computer-driver course as the scene builds it: the car goes round it, braking before the bends.
#include "game/cars/AICourseScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavigationTestSupport.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/cars/VCXAICarController.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

TEST(AICourse, TheCarLapsTheCourseAndSlowsForTheBends) {
    Random::InitState(3);
    EngineOptions options;
    options.simulatedFps = 50;
    Engine engine(options);
    std::vector<GameObject*> roots;
    AICourseScene::Build(roots);
    // The navigator needs a baked mesh to walk on, so one is baked here for flat ground of the
    // same 400 by 400 size as the scene's floor.
    NavMeshBuildInput ground;
    ground.AddGround(Vector3::zero, 400.0f, 400.0f);
    ASSERT_TRUE(engine.GetModule<NavigationWorld>()->Bake(ground, FastSettings()));
    auto* ai = Object::FindObjectOfType<VCXAICarController>();
    ASSERT_NE(ai, nullptr);
    auto* model = ai->GetComponent<VCXCarControllerV2>();
    float fastest = 0.0f, slowestInBend = 1e9f;
    // Gives up after 150 simulated seconds, 150 * 50 = 7500 steps, and stops as soon as a lap is
    // counted.
    for (int i = 0; i < 150 * options.simulatedFps && ai->lap < 1; ++i) {
        engine.Step(1);
        fastest = std::max(fastest, model->speed);
        const Vector3 at = ai->transform()->position();
        // Samples only the far bend, beyond z = 90. If the car never got there, slowestInBend
        // would stay at 1e9 and the last check would fail.
        if (at.z > AICourseScene::kStraightHalf + 10.0f)
            slowestInBend = std::min(slowestInBend, model->speed);
    }
    EXPECT_GE(ai->lap, 1);
    EXPECT_GT(fastest, 70.0f);
    EXPECT_LT(slowestInBend, fastest);
}

}  // namespace

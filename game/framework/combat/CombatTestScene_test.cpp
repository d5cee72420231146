// The framework's test scene: the first-person walker and the hit handlers load from content and work.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/DecalHandler.h"
#include "game/framework/combat/ParticleHandler.h"
#include "game/framework/combat/ZORFirstPersonController.h"

namespace {

TEST(CombatTestScene, TheWalkerStandsJumpsAndTheWallTakesMarksAndSparks) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("combattest"));
    // 60 frames are 1.2 s, time for the walker to settle before its standing height is read.
    engine.Step(60);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);

    GameObject* character = GameObject::Find("MainCharacter");
    ASSERT_NE(character, nullptr);
    auto* fps = character->GetComponent<ZORFirstPersonController>();
    ASSERT_NE(fps, nullptr);
    EXPECT_TRUE(fps->IsGrounded());
    const float standing = character->transform()->position().y;
    // The key is down for a single frame. In the 10 frames after it, 0.2 s, the walker must have
    // risen by more than 0.5.
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(1);
    Input::SetScriptedKey(KeyCode::Space, false);
    engine.Step(10);
    EXPECT_GT(character->transform()->position().y, standing + 0.5f);
    // Another 2 s for the walker to come down again.
    engine.Step(100);
    EXPECT_TRUE(fps->IsGrounded());

    ASSERT_TRUE(DecalHandler::Singleton);
    // The marks exist before the first hit, so the hit below is expected to use entry 0 and not to
    // add one.
    EXPECT_EQ(DecalHandler::Singleton->bulletDecalList.size(), 100u);
    ASSERT_TRUE(ParticleHandler::Singleton);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.5f, 2), Vector3::forward, hit, 50.0f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
    DecalHandler::Singleton->AddDecal(hit);
    ParticleHandler::Singleton->AddParticle(hit);
    // The mark becomes a child of the wall it hit, so it follows that wall's transform.
    EXPECT_EQ(DecalHandler::Singleton->bulletDecalList[0]->transform()->parent(), hit.collider->transform());
    EXPECT_EQ(ParticleHandler::Singleton->particleContainer->transform()->childCount(), 1);
    // Scripted keys and render settings are static, so they are put back for tests that run later
    // in the same process.
    Input::Reset();
    RenderSettings::Reset();
}

}  // namespace

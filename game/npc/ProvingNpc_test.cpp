/*
 * Runs the characters of a loaded scene in a real engine and judges them by outcome: distance
 * covered, shots counted, hit points lost. SetUp clears the input state, loads the scene and makes
 * sure there is a navigation mesh; a test then looks its characters up by name and lets level time
 * run through Seconds. The engine belongs to the fixture, so no test sees what another did to the
 * scene. Without the content folder the tests are skipped, not failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/npc/AI.h"
#include "game/npc/NPCAttack.h"
#include "game/player/FPSPlayer.h"

namespace {

// The proving ground as it ships: its floor is baked, the zombie walks up to the player and strikes, the
// officer walks his route, the ally follows on command and the trap wakes its two zombies.
class ProvingNpc : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        Input::Reset();
        TouchInput::Reset();
        const std::string scene = Resources::ContentPath("scenes/proving.json");
        if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
        engine.GetModule<NavigationWorld>()->SetCacheEnabled(false);
        ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
        // Bakes only when the load left no mesh; the tests check that agents stand on one.
        if (!NavigationWorld::current()->hasMesh()) NavigationWorld::current()->BakeFromScene();
        player = GameObject::Find("FPS Player");
        ASSERT_NE(player, nullptr);
        hub = player->GetComponent<FPSPlayer>();
    }
    // Also runs after a skipped or failed SetUp, so the store opened there is still closed.
    void TearDown() override { KeyValueStore::Close(); }

    // Null when the object is not found or has no AI, so callers assert the result before using
    // it.
    AI* Named(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<AI>() : nullptr;
    }
    // Steps whole frames until level time has moved on by `s`, so it may overshoot by part of a
    // frame. It relies on level time advancing; with time stopped the loop would not end.
    void Seconds(float s) {
        const float end = Time::timeSinceLevelLoad() + s;
        while (Time::timeSinceLevelLoad() < end) engine.Step(1);
    }

    Engine engine;
    LogCapture capture;
    GameObject* player = nullptr;
    FPSPlayer* hub = nullptr;
};

TEST_F(ProvingNpc, TheZombieHuntsAndStrikesThePlayer) {
    AI* zombie = Named("Zombie");
    ASSERT_NE(zombie, nullptr);
    // The officer and the ally shoot zombies too; this is the zombie and the player alone.
    GameObject::Find("Police Officer")->SetActive(false);
    GameObject::Find("Ally")->SetActive(false);
    Seconds(2.0f);
    ASSERT_TRUE(zombie->agent->isOnNavMesh()) << "the ground is baked";
    // Must be off, or the hit point check below could not show a strike.
    hub->invulnerable = false;
    Seconds(40.0f);
    // The two checks differ: the first shows that an attack was made, the second that one did
    // damage.
    EXPECT_GT(zombie->GetComponent<NPCAttack>()->shotsFired, 0);
    EXPECT_LT(hub->hitPoints, 100.0f);
    // The range's target dummies stand without an agent and say so; the zombie keeps to the mesh.
    EXPECT_TRUE(zombie->agent->isOnNavMesh());
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

TEST_F(ProvingNpc, TheOfficerWalksHisRoute) {
    AI* officer = Named("Police Officer");
    ASSERT_NE(officer, nullptr);
    const Vector3 start = officer->transform()->position();
    Seconds(20.0f);
    // This is the straight line from the start, not the path length, so pacing near the start
    // would not pass.
    EXPECT_GT(Vector3::Distance(officer->transform()->position(), start), 10.0f);
}

TEST_F(ProvingNpc, TheOfficerShootsThePlayerOnHisRoute) {
    AI* officer = Named("Police Officer");
    ASSERT_NE(officer, nullptr);
    // Kinematic first, so that physics does not carry the player away from the spot set next.
    player->GetComponent<Rigidbody>()->isKinematic = true;
    player->transform()->SetPosition(Vector3(26, 1.05f, 12));
    hub->invulnerable = false;
    Seconds(20.0f);
    EXPECT_GE(officer->GetComponent<NPCAttack>()->shotsFired, 3);
    EXPECT_LT(hub->hitPoints, 100.0f);
}

TEST_F(ProvingNpc, TheAllyFollowsOnCommand) {
    AI* ally = Named("Ally");
    ASSERT_NE(ally, nullptr);
    Seconds(2.0f);
    ally->CommandNPC();
    // Checked before any further step: the command has to take effect at once.
    EXPECT_TRUE(ally->followPlayer);
    player->GetComponent<Rigidbody>()->isKinematic = true;
    player->transform()->SetPosition(Vector3(-8, 1.05f, -12));
    Seconds(15.0f);
    const Vector3 p = ally->transform()->position();
    // Flat distance to the player's spot at x -8, z -12, leaving height out. An ally at x -5, z -8
    // gives offsets 3 and 4, so 5 m, which must be under twice its pickNextDestDist.
    EXPECT_LT(Vector3(p.x + 8, 0, p.z + 12).magnitude(), 2.0f * ally->pickNextDestDist);
}

TEST_F(ProvingNpc, TheTrapWakesItsZombies) {
    Seconds(1.0f);
    // The lookup has to come up empty here, so that finding the zombie later proves the trap woke
    // it.
    EXPECT_EQ(GameObject::Find("Trapped Zombie"), nullptr) << "hidden until the trap is used";
    GameObject* trap = GameObject::Find("Monster Trap");
    ASSERT_NE(trap, nullptr);
    trap->SendMessageUpwards("ActivateObject");
    Seconds(3.0f);
    AI* woken = Named("Trapped Zombie");
    ASSERT_NE(woken, nullptr);
    EXPECT_TRUE(woken->spawned);
    EXPECT_TRUE(woken->agent->isOnNavMesh());
}

}  // namespace

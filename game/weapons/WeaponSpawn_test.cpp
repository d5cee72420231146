#include "game/weapons/WeaponSpawn.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/LogCapture.h"

namespace {

constexpr int kFps = 60;

// A spawn point with a short respawn time over a pick-up template kept inactive out of the way.
class WeaponSpawnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gun = GameObject::Create("Rifle Pickup");
        gun->SetActive(false);
        GameObject* point = GameObject::Create("Spawn Point");
        point->transform()->SetPosition(Vector3(4, 0.5f, 2));
        spawn = point->AddComponent<WeaponSpawn>();
        spawn->gunTemplate = gun;
        spawn->spawnTime = 3.0f;
        engine.Step(1);
    }
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // Destroys the copy in the world, as its pick-up does when taken, and returns the time it happened.
    float Take() {
        GameObject* copy = spawn->gunInstance.get();
        EXPECT_NE(copy, nullptr);
        if (copy) Object::Destroy(copy);
        engine.Step(1);
        return Time::time();
    }

    Engine engine;
    GameObject* gun = nullptr;
    WeaponSpawn* spawn = nullptr;
};

TEST_F(WeaponSpawnTest, PlacesACopyOnTheFirstFrameAtThePoint) {
    ASSERT_TRUE(spawn->gunInstance);
    EXPECT_NE(spawn->gunInstance.get(), gun);
    EXPECT_EQ(spawn->gunInstance->transform()->position(), Vector3(4, 0.5f, 2));
}

// However long the copy lies in the world, no second one appears beside it.
TEST_F(WeaponSpawnTest, NeverPlacesASecondCopyWhileOneExists) {
    GameObject* first = spawn->gunInstance.get();
    Seconds(10.0f);
    EXPECT_EQ(spawn->gunInstance.get(), first);
    int copies = 0;
    for (Transform* t : Object::FindObjectsOfType<Transform>(true))
        if (t->gameObject() != gun && t->gameObject()->name().rfind("Rifle Pickup", 0) == 0) ++copies;
    EXPECT_EQ(copies, 1);
}

// A taken copy is replaced spawnTime seconds after it was taken, counted from the taking, not from the
// moment the copy appeared.
TEST_F(WeaponSpawnTest, ReplacesATakenCopyAfterTheSpawnTime) {
    Seconds(5.0f);
    const float taken = Take();
    EXPECT_FALSE(spawn->gunInstance);
    while (!spawn->gunInstance && Time::time() < taken + 10.0f) engine.Step(1);
    ASSERT_TRUE(spawn->gunInstance);
    EXPECT_NEAR(Time::time() - taken, 3.0f, 3.0f / kFps);
}

TEST(WeaponSpawnMissing, NoTemplateWarnsOnceAndPlacesNothing) {
    Engine engine;
    LogCapture capture;
    WeaponSpawn* spawn = GameObject::Create("Spawn Point")->AddComponent<WeaponSpawn>();
    spawn->spawnTime = 0.5f;
    engine.Step(120);
    EXPECT_FALSE(spawn->gunInstance);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
}

}  // namespace

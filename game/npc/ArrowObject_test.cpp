/*
 * Runs whole flights through the engine: a miss, a stuck arrow, a lost host and a drawn shot.
 * Shoot builds, registers and launches the arrow, Wall gives it something to meet, and Seconds
 * lets Update carry the flight on.
 */
#include "game/npc/ArrowObject.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/weapons/AmmoPickup.h"

namespace {

constexpr int kArrowPool = 3;

class ArrowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* poolObj = GameObject::Create("Object pool");
        pool = poolObj->AddComponent<KelObjectPool>();
        // Index 3 needs four entries, hence the + 1.
        pool->objRegistry.resize(kArrowPool + 1);
    }
    // An arrow flying along +z from the origin at `speed`, without gravity.
    ArrowObject* Shoot(float speed) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetName("Arrow");
        go->transform()->SetLocalScale(Vector3(0.02f, 0.02f, 0.6f));
        // The look-ahead ray ignores triggers, so the arrow can't meet its own box.
        go->GetComponent<BoxCollider>()->isTrigger = true;
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        go->AddComponent<AmmoPickup>();
        ArrowObject* arrow = go->AddComponent<ArrowObject>();
        // All layers but number 2.
        arrow->rayMask = LayerMask(~(1 << 2));
        arrow->objectPoolIndex = kArrowPool;
        pool->objRegistry[kArrowPool].pooledObjs.emplace_back(go);
        engine.Step(1);
        arrow->InitializeProjectile();
        // Given after InitializeProjectile, which makes the body non-kinematic.
        body->SetVelocity(Vector3(0, 0, speed));
        return arrow;
    }
    GameObject* Wall(float z) {
        GameObject* wall = GameObject::CreatePrimitive(PrimitiveType::Cube);
        wall->SetName("Wall");
        wall->transform()->SetPosition(Vector3(0, 0, z));
        wall->transform()->SetLocalScale(Vector3(4, 4, 0.2f));
        return wall;
    }
    // The parent alone proves nothing, since InitializeProjectile already puts a flying arrow
    // under the pool; it must be switched off too.
    bool Pooled(const ArrowObject* arrow) const {
        return !arrow->gameObject()->activeSelf() && arrow->transform()->parent() == pool->transform();
    }
    // Sixty steps make a second. The added half rounds to the nearest step, so 2.8 s gives 168
    // even if the float product falls just short.
    void Seconds(float s) { engine.Step(static_cast<int>(s * 60.0f + 0.5f)); }

    Engine engine;
    KelObjectPool* pool = nullptr;
};

TEST_F(ArrowTest, AnArrowThatMeetsNothingReturnsThreeSecondsAfterLaunch) {
    ArrowObject* arrow = Shoot(20.0f);
    EXPECT_EQ(arrow->transform()->localScale(), Vector3(0.02f, 0.02f, 0.6f)) << "its own size each flight";
    // Just under kUnusedArrowLife; the next wait brings the total to 3.2 s, just over it.
    Seconds(2.8f);
    EXPECT_FALSE(Pooled(arrow));
    Seconds(0.4f);
    EXPECT_TRUE(Pooled(arrow));
}

TEST_F(ArrowTest, AStuckArrowIsPickableAndReturnsAfterItsWait) {
    Wall(6.0f);
    ArrowObject* arrow = Shoot(20.0f);
    Seconds(1.0f);
    ASSERT_TRUE(arrow->hit);
    EXPECT_TRUE(arrow->myRigidbody->isKinematic);
    EXPECT_TRUE(arrow->GetComponent<AmmoPickup>()->enabled()) << "it can be picked up";
    // The wall is 0.2 thick around z = 6, so its near face is at 5.9.
    EXPECT_NEAR(arrow->transform()->position().z, 5.9f, 0.3f);
    // The strike comes about 0.3 s after launch, so the 30 s wait ends near 30.3 s. The checks
    // fall at 29 s and 31.5 s.
    Seconds(28.0f);
    EXPECT_FALSE(Pooled(arrow));
    Seconds(2.5f);
    EXPECT_TRUE(Pooled(arrow));
}

TEST_F(ArrowTest, AnArrowFallsWhenItsHostGoesAway) {
    GameObject* wall = Wall(6.0f);
    ArrowObject* arrow = Shoot(20.0f);
    Seconds(1.0f);
    ASSERT_TRUE(arrow->hit);
    // Switching the wall off makes its collider inactive, which Update looks for while the arrow
    // is stuck.
    wall->SetActive(false);
    Seconds(0.2f);
    EXPECT_TRUE(arrow->falling);
    EXPECT_FALSE(arrow->myRigidbody->isKinematic);
}

TEST_F(ArrowTest, ADrawnArrowHitsHarder) {
    GameObject* crate = Wall(6.0f);
    crate->SetLayer(1);
    BreakableObject* prop = crate->AddComponent<BreakableObject>();
    engine.Step(1);
    ArrowObject* arrow = Shoot(20.0f);
    // Set after launch but before the strike, where HitTarget reads it: half of 20 adds 10, so the
    // crate loses 60.
    arrow->damageAddAmt = arrow->damageAdd * 0.5f;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(prop->hitPoints, 50.0f - (50.0f + 10.0f)) << "damage plus the draw's share";
}

}  // namespace

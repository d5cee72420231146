/*
 * Checks that an invisible wall stops bodies but not grenades, and how its static list fills and
 * empties. Walls join the list in Start, so each test steps the engine before relying on it.
 */
#include "game/framework/combat/InvisibleWall.h"

#include <gtest/gtest.h>

#include "game/framework/combat/CombatTestField.h"

namespace {

using AI = GenericMainCharacter::cAIType;

class InvisibleWalls : public ::testing::Test, protected CombatTestField {
  protected:
    // The list is static and could still hold walls from an earlier test.
    InvisibleWalls() { InvisibleWall::invisibleWallList.clear(); }

    InvisibleWall* InvisibleWallAt(const Vector3& at) {
        GameObject* go = Wall(at, Vector3(20, 20, 1));
        go->SetName("InvisibleWall");
        return go->AddComponent<InvisibleWall>();
    }
};

TEST_F(InvisibleWalls, AGrenadeFliesThroughAndExplodesOnTheRealWallBehind) {
    grenades = true;
    MainCamera();
    MainCharacter* shooter = Soldier("Shooter", Vector3(0, 1, -30), AI::noAI);
    MainCharacter* nearby = Soldier("Nearby", Vector3(3, 1, 0), AI::noAI);
    // Halfway between the shooter at -30 and the real wall at 0.
    InvisibleWallAt(Vector3(0, 1, -15));
    Wall(Vector3(0, 1, 0), Vector3(4, 4, 1));
    engine.Step(1);
    GenericPhyGrenade* grenade = shooter->phyGrenadeList[0].get();
    grenade->gameObject()->SetActive(true);
    engine.Step(1);
    shooter->aimEnabled = true;
    grenade->LaunchGrenade(shooter, shooter->GetActualWeapon());
    engine.Step(50);
    EXPECT_FALSE(grenade->GetIsWorking());
    // The invisible wall, 1 thick at -15, ends at -14.5, so this lies beyond it.
    EXPECT_GT(grenade->transform()->position().z, -14.0f);
    // Lost life shows that the blast happened near the real wall.
    EXPECT_LT(nearby->life, 100.0f);
}

TEST_F(InvisibleWalls, AMovingBodyIsStopped) {
    InvisibleWallAt(Vector3(0, 0, 5));
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* rb = body->AddComponent<Rigidbody>();
    // Without gravity the body keeps to the line towards the wall.
    rb->useGravity = false;
    engine.Step(1);
    rb->SetVelocity(Vector3(0, 0, 10));
    engine.Step(50);
    EXPECT_LT(body->transform()->position().z, 5.0f);
}

TEST_F(InvisibleWalls, DestroyingAnyWallEmptiesTheList) {
    InvisibleWall* first = InvisibleWallAt(Vector3(0, 0, 5));
    InvisibleWallAt(Vector3(0, 0, 9));
    engine.Step(1);
    ASSERT_EQ(InvisibleWall::invisibleWallList.size(), 2u);
    Object::Destroy(first->gameObject());
    engine.Step(1);
    // The second wall still stands, yet its entry is gone too.
    EXPECT_TRUE(InvisibleWall::invisibleWallList.empty());
}

}  // namespace

/*
 * Runs a grenade in a bare engine and checks its fuse, its re-arming on reuse and the short window
 * in which its sphere breaks props. Time is counted in engine steps, and the one-second fuse ends
 * between step 55 and step 65.
 */
#include "game/npc/GrenadeObject.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/ExplosiveObject.h"

namespace {

class GrenadeTest : public ::testing::Test {
  protected:
    // Built inactive, because the first enable looks up the sphere and the explosive and starts
    // the fuse; both must be there by then.
    GrenadeObject* Grenade() {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Sphere);
        go->SetActive(false);
        go->transform()->SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
        auto* sphere = go->GetComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 10.0f;  // 2 m at the grenade's scale: the breaking sphere reaches the crate
        go->AddComponent<Rigidbody>()->useGravity = false;  // thrown grenades are bodies
        auto* explosive = go->AddComponent<ExplosiveObject>();
        explosive->initialhitpoints = 5.0f;
        // Without a delay the explosion follows the fuse directly.
        explosive->damageDelay = 0.0f;
        GrenadeObject* grenade = go->AddComponent<GrenadeObject>();
        go->SetActive(true);
        return grenade;
    }
    Engine engine;
};

TEST_F(GrenadeTest, GoesOffOneSecondAfterItIsHandedOut) {
    GrenadeObject* grenade = Grenade();
    engine.Step(55);
    EXPECT_FALSE(grenade->boom);
    engine.Step(10);
    EXPECT_TRUE(grenade->boom);
    EXPECT_TRUE(grenade->ExplosiveObjectComponent->audioPlayed ||
                grenade->ExplosiveObjectComponent->detonated);
}

TEST_F(GrenadeTest, HandedOutAgainItReArms) {
    GrenadeObject* grenade = Grenade();
    engine.Step(70);
    ASSERT_TRUE(grenade->boom);
    grenade->gameObject()->SetActive(false);
    grenade->gameObject()->SetActive(true);
    EXPECT_FALSE(grenade->boom);
    // Thirty steps are well short of a new fuse. Had the old start time been kept, the grenade
    // would already have gone off.
    engine.Step(30);
    EXPECT_FALSE(grenade->boom);
    engine.Step(40);
    EXPECT_TRUE(grenade->boom);
}

TEST_F(GrenadeTest, ItsSphereBreaksABreakableATenthOfASecondLater) {
    GameObject* crate = GameObject::CreatePrimitive(PrimitiveType::Cube);
    // The crate's near face is 1 away, within the sphere's 2 but outside the small grenade itself.
    crate->transform()->SetPosition(Vector3(1.5f, 0, 0));
    BreakableObject* prop = crate->AddComponent<BreakableObject>();
    GrenadeObject* grenade = Grenade();
    engine.Step(30);
    EXPECT_FALSE(grenade->Sphere->enabled()) << "the sphere is off while the fuse burns";
    EXPECT_FALSE(prop->broken);
    // At 75 steps in all, the fuse has burnt and the window has opened.
    engine.Step(45);
    EXPECT_TRUE(prop->broken);
}

}  // namespace

/*
 * Checks how a crate and a gas barrel break, by the plain and the explosive way, at once or after
 * a delay. Each test calls Prop first, because it builds the object and fills in box and fire,
 * which the checks read. Pieces then searches the whole scene by name, so it finds what a crate
 * leaves behind even when the crate itself is off.
 */
#include "game/npc/BreakableObject.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/MeshFracture.h"

namespace {

class BreakableTest : public ::testing::Test {
  protected:
    BreakableObject* Prop(bool gas) {
        GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
        go->SetActive(false);  // as a scene loads it: fields first, then enabled
        go->SetName(gas ? "Gas barrel" : "Crate");
        box = go->GetComponent<BoxCollider>();
        if (gas) {
            fire = GameObject::Create("Fire");
            // The only child, and so the child 0 that ApplyDamageExplosive switches on.
            fire->transform()->SetParent(go->transform(), false);
        } else {
            go->AddComponent<MeshFracture>();
        }
        BreakableObject* prop = go->AddComponent<BreakableObject>();
        prop->gasexplosive = gas;
        go->SetActive(true);
        engine.Step(1);
        return prop;
    }
    // Compares the full name, so it depends on Prop calling the object Crate; pieces of a gas
    // barrel would not be counted.
    int Pieces() const {
        int n = 0;
        for (Transform* t : Object::FindObjectsOfType<Transform>())
            if (t->gameObject()->name() == "Crate piece") ++n;
        return n;
    }
    Engine engine;
    BoxCollider* box = nullptr;
    GameObject* fire = nullptr;
};

TEST_F(BreakableTest, TheFiftiethHitBreaksACrateIntoPieces) {
    BreakableObject* crate = Prop(false);
    for (int i = 0; i < 49; ++i) crate->ApplyDamage(1.0f);
    EXPECT_FALSE(crate->broken);
    EXPECT_TRUE(crate->gameObject()->activeSelf());
    EXPECT_EQ(Pieces(), 0);
    crate->ApplyDamage(1.0f);
    EXPECT_TRUE(crate->broken);
    EXPECT_FALSE(crate->gameObject()->activeSelf());
    EXPECT_EQ(Pieces(), 8);
}

TEST_F(BreakableTest, HitsOnABrokenPropAreIgnored) {
    BreakableObject* crate = Prop(false);
    crate->destroyobject();
    // Read after the break, so the later comparison shows only what the extra hits did. Both
    // damage methods test broken before they subtract, so neither 5 is taken off.
    const float left = crate->hitPoints;
    crate->ApplyDamage(5.0f);
    crate->ApplyDamageExplosive(5.0f);
    crate->destroyobject();
    EXPECT_FLOAT_EQ(crate->hitPoints, left);
    EXPECT_EQ(Pieces(), 8);
}

TEST_F(BreakableTest, AGasBarrelShotOnTheStreetBurnsInPlace) {
    BreakableObject* barrel = Prop(true);
    EXPECT_FALSE(fire->activeSelf());
    for (int i = 0; i < 50; ++i) barrel->ApplyDamageExplosive(1.0f);
    EXPECT_TRUE(barrel->broken);
    // The barrel must stay on, because the fire is its child and would vanish with it. Only the
    // collider goes, so the burning barrel no longer blocks anything.
    EXPECT_TRUE(barrel->gameObject()->activeSelf());
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(fire->activeSelf());
}

TEST_F(BreakableTest, AGasBarrelHitThePlainWayBreaksApart) {
    BreakableObject* barrel = Prop(true);
    barrel->ApplyDamage(50.0f);
    EXPECT_TRUE(barrel->broken);
    // ApplyDamage ends by switching the whole object off, for a gas barrel as for a crate.
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
}

TEST_F(BreakableTest, ReEnablingRestoresABurntBarrel) {
    BreakableObject* barrel = Prop(true);
    barrel->destroygasexplosion();
    barrel->gameObject()->SetActive(false);
    barrel->gameObject()->SetActive(true);
    EXPECT_FALSE(barrel->broken);
    EXPECT_FLOAT_EQ(barrel->hitPoints, 50.0f);
    EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(fire->activeSelf());
}

TEST_F(BreakableTest, AGrenadeTouchBreaksATenthOfASecondLater) {
    BreakableObject* crate = Prop(false);
    crate->destroyobject2();
    engine.Step(3);  // 0.05 s
    EXPECT_FALSE(crate->broken);
    // Nine steps in all, 0.15 s, which is past the tenth of a second; the first check at 0.05 s
    // was before it.
    engine.Step(6);
    EXPECT_TRUE(crate->broken);
    EXPECT_FALSE(crate->gameObject()->activeSelf());
}

TEST_F(BreakableTest, ThePiecesGoAwayAfterTheirLifetime) {
    BreakableObject* crate = Prop(false);
    crate->destroyobject();
    // Three seconds at 60 steps each, plus 10 steps of margin, so the check doesn't fall on the
    // very step where the lifetime ends.
    engine.Step(60 * 3 + 10);
    EXPECT_EQ(Pieces(), 0);
}

}  // namespace

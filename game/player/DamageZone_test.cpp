/*
 * Drops a crate through a trigger volume in a running engine and checks what the zone did to it.
 * The two tests differ in the crate's layer alone, so the layer filter explains the different
 * outcomes.
 */
#include "game/player/DamageZone.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/BreakableObject.h"

namespace {

class DamageZoneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* zone = GameObject::Create("Damage zone");
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = Vector3(4, 1, 4);
        box->isTrigger = true;
        zone->AddComponent<DamageZone>();
    }
    // A loose crate dropped from 2 m into the zone at the origin.
    BreakableObject* DropCrate(int layer) {
        GameObject* crate = GameObject::Create("Crate");
        crate->SetLayer(layer);
        // The crate's lower face starts at 2 - 0.25 = 1.75 m and the zone's top is at 0.5 m, so it
        // falls 1.25 m and enters from outside.
        crate->transform()->SetPosition(Vector3(0, 2, 0));
        crate->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
        crate->AddComponent<Rigidbody>();
        return crate->AddComponent<BreakableObject>();
    }
    // Built with the fixture, so it exists before SetUp creates the first object.
    Engine engine;
};

TEST_F(DamageZoneTest, ACrateFallingInBreaksAtOnce) {
    BreakableObject* crate = DropCrate(0);
    engine.Step(60);
    EXPECT_TRUE(crate->broken);
    EXPECT_FALSE(crate->gameObject()->activeSelf());
}

TEST_F(DamageZoneTest, OtherLayersAreIgnored) {
    BreakableObject* crate = DropCrate(10);
    engine.Step(60);
    EXPECT_FALSE(crate->broken);
    EXPECT_FLOAT_EQ(crate->hitPoints, 50.0f);
}

}  // namespace

/*
 * Takes a medkit once with health missing and once at full health, and checks health, sound and
 * removal.
 */
#include "game/weapons/HealthPickup.h"

#include <gtest/gtest.h>

#include "game/weapons/PickupRigTesting.h"

namespace {

class HealthPickupTest : public PickupRig {};

TEST_F(HealthPickupTest, HealsTheUser) {
    BuildNumbered({0});
    hub->hitPoints = 50.0f;
    HealthPickup* p = Pickup<HealthPickup>("Medkit");
    Frames(1);
    p->PickUpItem(player);
    // 50 plus the default healthToAdd of 25.
    EXPECT_FLOAT_EQ(hub->hitPoints, 75.0f);
    EXPECT_TRUE(Gone(p));
}

TEST_F(HealthPickupTest, AtFullHealthItStays) {
    BuildNumbered({0});
    hub->hitPoints = hub->maximumHitPoints;
    HealthPickup* p = Pickup<HealthPickup>("Medkit");
    Frames(1);
    p->PickUpItem(player);
    // The refusal is heard, and the item is left for later.
    EXPECT_EQ(Playing(p->fullSound), 1);
    EXPECT_FALSE(Gone(p));
}

}  // namespace

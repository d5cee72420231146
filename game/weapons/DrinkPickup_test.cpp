/*
 * Takes a drink on the weapon rig and checks the limits on thirst and health, and the refusal
 * without thirst.
 */
#include "game/weapons/DrinkPickup.h"

#include <gtest/gtest.h>

#include "game/weapons/PickupRigTesting.h"

namespace {

class DrinkPickupTest : public PickupRig {
  protected:
    DrinkPickup* Drink() {
        DrinkPickup* p = Pickup<DrinkPickup>("Soda");
        Frames(1);
        return p;
    }
};

TEST_F(DrinkPickupTest, EndsExactlyAtNoThirstAndFullHealth) {
    BuildNumbered({0});
    hub->usePlayerThirst = true;
    hub->thirstPoints = 10.0f;
    hub->maximumHitPoints = 100.0f;
    hub->hitPoints = 98.0f;
    // The default amounts, 15 thirst and 5 health, both overshoot here: 10 - 15 is below 0 and 98
    // + 5 is above 100.
    DrinkPickup* p = Drink();
    p->PickUpItem();
    EXPECT_FLOAT_EQ(hub->thirstPoints, 0.0f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
    EXPECT_TRUE(Gone(p));
}

TEST_F(DrinkPickupTest, WithoutThirstItStays) {
    BuildNumbered({0});
    hub->usePlayerThirst = true;
    // Thirst is enabled but already 0, which leaves the amount as the one reason to refuse.
    hub->thirstPoints = 0.0f;
    DrinkPickup* p = Drink();
    p->PickUpItem();
    EXPECT_EQ(Playing(p->fullSound), 1);
    EXPECT_FALSE(Gone(p));
}

}  // namespace

/*
 * Moves a rig player in and out of a crush volume and reads fxPlayed and crushTime to tell whether
 * a crush was dealt. The box is centred on x = 10 and two units wide, so x = 0 lies well outside
 * it. Each test calls BuildCrush before PutPlayer, which needs the rig that Build sets up.
 */
#include "game/player/ElevatorCrushCollider.h"

#include <gtest/gtest.h>

#include "game/player/PlayerRigTesting.h"

namespace {

class CrushTest : public PlayerRig {
  protected:
    ElevatorCrushCollider* crush = nullptr;
    GameObject* volume = nullptr;

    void BuildCrush() {
        Build();
        hub->invulnerable = true;  // the crush count is read from the flag and the clip, not from a death
        volume = GameObject::Create("Crush volume");
        volume->transform()->SetPosition(Vector3(10, 1, 0));
        auto* box = volume->AddComponent<BoxCollider>();
        box->size = Vector3(2, 2, 2);
        box->isTrigger = true;
        crush = volume->AddComponent<ElevatorCrushCollider>();
        crush->squishSnd = Clip("squish");
    }
    void PutPlayer(float x) {
        // Body and transform move together, and two frames then run so that the trigger callbacks
        // happen before the caller checks anything.
        body->SetPosition(Vector3(x, 1.0f, 0));
        player->transform()->SetPosition(Vector3(x, 1.0f, 0));
        Frames(2);
    }
};

TEST_F(CrushTest, OneCrushPerEntry) {
    BuildCrush();
    PutPlayer(10);
    EXPECT_TRUE(crush->fxPlayed);
    const float first = crush->crushTime;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(crush->crushTime, first);
}

TEST_F(CrushTest, LeavingWithinASecondKeepsItDealt) {
    BuildCrush();
    PutPlayer(10);
    const float first = crush->crushTime;
    // This exit comes less than a second after the crush, so fxPlayed stays set and the second
    // entry is ignored.
    PutPlayer(0);
    PutPlayer(10);
    EXPECT_TRUE(crush->fxPlayed);
    EXPECT_FLOAT_EQ(crush->crushTime, first);
}

TEST_F(CrushTest, LeavingAfterASecondRearms) {
    BuildCrush();
    PutPlayer(10);
    const float first = crush->crushTime;
    Seconds(1.2f);
    PutPlayer(0);
    EXPECT_FALSE(crush->fxPlayed);
    PutPlayer(10);
    EXPECT_TRUE(crush->fxPlayed);
    EXPECT_GT(crush->crushTime, first + 1.0f);
}

TEST_F(CrushTest, KillsAFullyHealedPlayer) {
    BuildCrush();
    hub->invulnerable = false;
    hub->hitPoints = hub->maximumHitPoints;
    PutPlayer(10);
    EXPECT_LE(hub->hitPoints, 0.0f);
}

}  // namespace

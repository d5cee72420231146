// Teleporting the player home: the rig moves as one, the view turns only when asked, and no movement,
// weapon or zoom action survives the move, nor any cooldown it had running.

#include "game/player/MovePlayerAndCamera.h"

#include <gtest/gtest.h>

#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponRigTesting.h"

namespace {

// The armed weapon rig with a mover wired to it, a home point on the ground and a plain object
// standing in as the third-person body. That object has no VisibleBody component, so its transform
// is what the tests check.
class TeleportRig : public WeaponRig {
  protected:
    void BuildMover(float yaw, float pitch) {
        // The sights are added while the rig is being built, so they are on the player before the
        // mover looks for them.
        BuildArmed({3, 4}, kSlots, [&] { sights = player->AddComponent<Ironsights>(); });
        home = GameObject::Create("Home");
        home->transform()->SetPosition(Vector3(10, 0, 20));
        body = GameObject::Create("Third-person body");
        GameObject* go = GameObject::Create("Mover");
        mover = go->AddComponent<MovePlayerAndCamera>();
        mover->FPSPlayerObj = player;
        mover->FPSCameraObj = pivot;
        mover->MainCameraObj = camera;
        mover->FPSWeaponsObj = root;
        mover->VisibleBodyObj = body;
        mover->movePos.push_back(home->transform());
        mover->moveCamYaw = yaw;
        mover->moveCamPitch = pitch;
        // One frame lets the mover's Start run and cache its components, after all its object
        // references are set.
        Frames(1);
    }
    // The same sum as ArrivalPoint, so a teleport can be compared with it exactly.
    Vector3 Home() const { return home->transform()->position() + Vector3::up * capsule->height * 0.5f; }

    Ironsights* sights = nullptr;
    GameObject* home = nullptr;
    GameObject* body = nullptr;
    MovePlayerAndCamera* mover = nullptr;
};

TEST_F(TeleportRig, HomeASecondLaterStandingWithNothingRunning) {
    BuildMover(90.0f, 10.0f);
    walker->crouched = true;
    walker->sprintActive = true;
    hub->zoomed = true;
    sights->newFov = sights->nextFov = 40.0f;
    mover->movetohouse();
    // 0.9 s and then 0.2 s more put the checks on either side of the one-second delay.
    Seconds(0.9f);
    EXPECT_GT(Vector3::Distance(player->transform()->position(), Home()), 5.0f) << "not before the second";
    Seconds(0.2f);
    // Frames go on running after the move, so the player may settle a little; hence a tolerance
    // instead of equality.
    EXPECT_LT(Vector3::Distance(player->transform()->position(), Home()), 0.2f);
    EXPECT_FALSE(walker->crouched);
    EXPECT_TRUE(walker->crouchRisen);
    EXPECT_FALSE(walker->sprintActive);
    EXPECT_FALSE(hub->zoomed);
    EXPECT_NEAR(sights->newFov, sights->defaultFov, 0.01f);
    EXPECT_NEAR(sights->nextFov, sights->defaultFov, 0.01f);
    EXPECT_NEAR(pivot->transform()->eulerAngles().y, 90.0f, 0.5f);
    // A pitch of 10 looks up, which is an x rotation of -10 and reads as 350; the mouse look below
    // keeps the plain 10.
    EXPECT_NEAR(pivot->transform()->eulerAngles().x, 350.0f, 0.5f);
    EXPECT_EQ(look->rotationX, 90.0f);
    EXPECT_EQ(look->rotationY, 10.0f);
}

TEST_F(TeleportRig, NoYawKeepsTheViewDirection) {
    BuildMover(0.0f, 25.0f);
    const Quaternion before = pivot->transform()->rotation();
    // A pitch other than 0 shows that it is ignored together with the yaw. No frame runs before
    // the checks, so they can be exact.
    mover->MovePlayer(Home(), 0.0f, 25.0f);
    EXPECT_EQ(pivot->transform()->rotation(), before);
    EXPECT_EQ(player->transform()->position(), Home());
}

TEST_F(TeleportRig, RigMovesTogetherAndTheBodyLandsHalfACapsuleBelow) {
    BuildMover(0.0f, 0.0f);
    // Turned away from the default so that the body's matching rotation can only come from being
    // copied.
    player->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    const Vector3 at(-15, 1, 5);
    mover->MovePlayer(at, 0.0f, 0.0f);
    EXPECT_EQ(pivot->transform()->position(), at + Vector3::up * walker->standingCamHeight);
    EXPECT_EQ(root->transform()->position(), pivot->transform()->position());
    EXPECT_EQ(body->transform()->position(), at - Vector3::up * capsule->height * 0.5f);
    EXPECT_EQ(body->transform()->rotation(), player->transform()->rotation());
    EXPECT_EQ(control->targetPos, pivot->transform()->position());
    EXPECT_EQ(control->movingTime, Time::time());
    EXPECT_EQ(look->playerMovedTime, Time::time());
}

TEST_F(TeleportRig, AnInactivePlayerIsNotMoved) {
    BuildMover(0.0f, 0.0f);
    const Vector3 before = player->transform()->position();
    player->SetActive(false);
    mover->MovePlayer(Home(), 0.0f, 0.0f);
    EXPECT_EQ(player->transform()->position(), before);
}

// The cancel stops every weapon routine, the cooldowns among them: what they would have restored at
// their end is restored at once instead of staying stuck.
TEST_F(TeleportRig, CancelledCooldownsDoNotStayStuck) {
    BuildMover(0.0f, 0.0f);
    PastStartLock();
    GameObject* button = GameObject::Create("Grenade button");
    weapons->grenadetouch = button;
    weapons->grenadecheck = true;
    weapons->StartRoutine(weapons->delaycheckgrenade());
    weapons->throwgrenade = true;
    weapons->StartRoutine(weapons->delaytrhow());
    hub->reload = true;
    // The button is already off because the cooldown routine hides it as soon as it starts, before
    // its first wait.
    ASSERT_FALSE(button->activeSelf());
    mover->CancelPlayerActions();
    EXPECT_FALSE(weapons->grenadecheck);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(weapons->throwgrenade);
    EXPECT_FALSE(hub->reload);
}

TEST_F(TeleportRig, TheWeaponShownBeforeAGrenadeComesBack) {
    BuildMover(0.0f, 0.0f);
    PastStartLock();
    weapons->SelectWeapon(4);
    Seconds(1.0f);
    ASSERT_EQ(weapons->currentWeapon, 4);
    // Sets up by hand the state of a grenade on display: weapon 4 was in hand before, and 3 is now
    // being selected.
    weapons->displayingGrenade = true;
    weapons->grenDisplayTime = Time::time();
    weapons->prevWepToGrenIndex = 4;
    weapons->SelectWeapon(3);
    // Two frames leave the switch to 3 unfinished, so the cancel cuts it short.
    Frames(2);
    mover->CancelPlayerActions();
    // Leaves time for the interrupted switch to be finished and for the return to weapon 4 to
    // follow.
    Seconds(1.5f);
    EXPECT_EQ(weapons->currentWeapon, 4);
}

}  // namespace

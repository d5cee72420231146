/*
 * Drives the player walker through scripted key presses and checks its fields, the rigid body and
 * the hub after a set stretch of simulated time. The rig-based tests call Build first, then place
 * boxes or set fields, then hold or tap keys while Seconds and Frames advance the simulation; the
 * expectations depend on that order and on the elapsed time. The proving-range tests instead load
 * a whole scene into their own Engine and step it frame by frame. Input, TouchInput and
 * KeyValueStore are reached through static calls, so those tests reset or open them at the start
 * and reset or close them at the end.
 */
#include "game/player/FPSRigidBodyWalker.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/player/PlayerRigTesting.h"

namespace {

class WalkerTest : public PlayerRig {};

TEST_F(WalkerTest, WalksForwardAtWalkSpeedAndStandsOnTheGround) {
    Build();
    EXPECT_TRUE(walker->grounded);
    EXPECT_FLOAT_EQ(walker->walkSpeed, 4.5f);
    const float z0 = player->transform()->position().z;
    Hold(KeyCode::W, true);
    Seconds(1.0f);
    const float z1 = player->transform()->position().z;
    Seconds(1.0f);
    const float z2 = player->transform()->position().z;
    // The first second includes getting up to speed, so it has only a loose lower bound. The next
    // second is measured on its own and must cover walkSpeed times one second, 4.5 m.
    EXPECT_GT(z1, z0 + 2.0f);
    EXPECT_NEAR(z2 - z1, 4.5f, 0.4f);
    EXPECT_NEAR(Feet(), 0.0f, 0.1f);
    EXPECT_TRUE(walker->moving);
}

// ---- stances under a low ceiling ----

struct CeilingCase {
    // Becomes the suffix of the generated test name, so GoogleTest needs it to be unique within
    // the list and made of letters, digits or underscores.
    const char* name;
    KeyCode press;
    bool expectCrouched;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CeilingCase& c, std::ostream* os) {
    *os << c.name;
}

// PlayerRig already supplies the fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class LowCeiling : public PlayerRig, public ::testing::WithParamInterface<CeilingCase> {};

// Crouched under a slab 1.45 m up: neither the crouch button nor jump can stand the player up.
TEST_P(LowCeiling, StaysCrouched) {
    Build();
    Press(KeyCode::LeftControl);
    Seconds(0.5f);
    ASSERT_TRUE(walker->crouched);
    // The slab goes in after the crouch because its underside, at 1.5 - 0.05 = 1.45 m, would cut
    // through a standing capsule, which is 2.0 m high.
    Box("Slab", Vector3(0, 1.5f, 0), Vector3(3, 0.1f, 3));
    Frames(2);
    Press(GetParam().press, 0.3f);
    Seconds(0.3f);
    EXPECT_EQ(walker->crouched, GetParam().expectCrouched);
    EXPECT_FALSE(walker->prone);
    // Checks the collider as well as the flag: a capsule that had grown back to 2.0 m would fail
    // here even if crouched still read true.
    EXPECT_LT(capsule->height, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Walker, LowCeiling,
                         ::testing::Values(CeilingCase{"CrouchAgain", KeyCode::LeftControl, true},
                                           CeilingCase{"Jump", KeyCode::Space, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The open-air counterpart of LowCeiling: no slab is placed, so the second press of the same key
// must clear the crouch and bring the capsule back to its full 2.0 m.
TEST_F(WalkerTest, StandsUpOnceTheCeilingIsGone) {
    Build();
    Press(KeyCode::LeftControl);
    Seconds(0.5f);
    ASSERT_TRUE(walker->crouched);
    Press(KeyCode::LeftControl);
    Seconds(0.5f);
    EXPECT_FALSE(walker->crouched);
    EXPECT_NEAR(capsule->height, 2.0f, 0.01f);
}

TEST_F(WalkerTest, ProneUnderACeilingCannotRise) {
    Build();
    Press(KeyCode::X);
    Seconds(0.5f);
    ASSERT_TRUE(walker->prone);
    // The underside is at 1.15 - 0.05 = 1.10 m, lower than in the crouch tests, so that there is
    // no room for the crouched stance either.
    Box("Slab", Vector3(0, 1.15f, 0), Vector3(3, 0.1f, 3));
    Frames(2);
    // The two keys try both ways up, X out of prone and LeftControl into a crouch. Both must be
    // refused, and the refused crouch must not leave its flag set.
    Press(KeyCode::X);
    Press(KeyCode::LeftControl);
    Seconds(0.3f);
    EXPECT_TRUE(walker->prone);
    EXPECT_FALSE(walker->crouched);
}

// ---- sprint ----

struct SprintCase {
    const char* name;
    float holdSeconds;   // how long "Sprint" is held while walking forward
    float afterSeconds;  // walking on after the release
    bool expectSprinting;
};

void PrintTo(const SprintCase& c, std::ostream* os) {
    *os << c.name;
}

class SprintButton : public PlayerRig, public ::testing::WithParamInterface<SprintCase> {};

// Sprint works as a latch or as a hold, depending on how long the key was down. The cases bracket
// the limit: 0.3 s still latches and 0.6 s ends with the release. Each result is read some time
// after the release, when a latch and a hold can be told apart.
TEST_P(SprintButton, TapLatchesHoldEndsOnRelease) {
    Build();
    Hold(KeyCode::W, true);
    Seconds(0.3f);
    Press(KeyCode::LeftShift, GetParam().holdSeconds);
    Seconds(GetParam().afterSeconds);
    EXPECT_EQ(walker->sprintActive, GetParam().expectSprinting);
}

INSTANTIATE_TEST_SUITE_P(Walker, SprintButton,
                         ::testing::Values(SprintCase{"TapKeepsSprinting", 0.1f, 1.0f, true},
                                           SprintCase{"HoldOverDelayStopsOnRelease", 0.6f, 0.2f, false},
                                           SprintCase{"HoldJustUnderDelayLatches", 0.3f, 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The latch is not a toggle. Both taps are 0.1 s, well inside the range that latches, and the
// whole sprint lasts under a second, so running out of the 5 s of stamina can't affect the result.
TEST_F(WalkerTest, SecondTapDoesNotStopASprint) {
    Build();
    Hold(KeyCode::W, true);
    Seconds(0.3f);
    Press(KeyCode::LeftShift, 0.1f);
    Seconds(0.3f);
    Press(KeyCode::LeftShift, 0.1f);
    Seconds(0.3f);
    EXPECT_TRUE(walker->sprintActive);
}

struct CancelCase {
    const char* name;
    KeyCode key;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class SprintCancel : public PlayerRig, public ::testing::WithParamInterface<CancelCase> {};

// With forward-only sprinting, pulling back or strafing alone ends the sprint.
TEST_P(SprintCancel, EndsTheSprint) {
    Build();
    Hold(KeyCode::W, true);
    Seconds(0.3f);
    Press(KeyCode::LeftShift, 0.1f);
    Seconds(0.3f);
    // The latched sprint has to be running before the keys change, or the expectations below would
    // hold without anything having been cancelled.
    ASSERT_TRUE(walker->sprintActive);
    // Forward is released before the other key goes down, so that the walker sees a pure pull back
    // or a pure strafe and not a diagonal.
    Hold(KeyCode::W, false);
    Hold(GetParam().key, true);
    Seconds(0.2f);
    EXPECT_FALSE(walker->sprintActive);
    EXPECT_FALSE(walker->canRun);
}

INSTANTIATE_TEST_SUITE_P(Walker, SprintCancel,
                         ::testing::Values(CancelCase{"Back", KeyCode::S},
                                           CancelCase{"StrafeLeft", KeyCode::A}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sprint speed is 9.0, twice the walking 4.5. Stamina starts at 5.0 and loses 1 per second, so 2 s
// of sprinting leave 3.0.
TEST_F(WalkerTest, SprintRunsFasterAndDrainsOneStaminaPerSecond) {
    Build();
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    Seconds(2.0f);
    EXPECT_TRUE(walker->canRun);
    EXPECT_NEAR(walker->speed, 9.0f, 0.2f);
    EXPECT_NEAR(walker->staminaForSprintAmt, 5.0f - 2.0f, 0.1f);
}

TEST_F(WalkerTest, StaminaRunsOutThenComesBackAfterTheRegenWait) {
    Build();
    AudioClip* breath = Clip("breath");
    hub->catchBreath = breath;
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    // The 5 s of stamina plus a margin of 0.3 s, so the sprint has already stopped by itself while
    // both keys are still down.
    Seconds(5.3f);
    EXPECT_LE(walker->staminaForSprintAmt, 0.0f);
    EXPECT_TRUE(walker->staminaDepleted);
    EXPECT_FALSE(walker->canRun);
    EXPECT_TRUE(walker->breathFxState);
    // The wait is counted from this stamp and not from the key release, which comes about 0.3 s
    // later. The loops below therefore run against the absolute clock.
    const float stopped = walker->sprintStopTime;
    EXPECT_NEAR(stopped, 0.6f + 5.0f, 0.1f) << "the sprint stopped when the stamina ran out";
    Hold(KeyCode::LeftShift, false);
    while (Time::time() < stopped + 2.9f) Frames(1);
    // The two loops stop 0.1 s before and 0.1 s after the 3 s mark, which pins the wait to that
    // narrow window.
    EXPECT_LE(walker->staminaForSprintAmt, 0.0f) << "still locked out";
    while (Time::time() < stopped + 3.1f) Frames(1);
    // The refill doesn't creep up from zero: shortly after the wait ends about 1.0 is already
    // there, and one more second brings it to about 2.0.
    EXPECT_NEAR(walker->staminaForSprintAmt, 1.0f, 0.15f);
    EXPECT_FALSE(walker->staminaDepleted);
    Seconds(1.0f);
    EXPECT_NEAR(walker->staminaForSprintAmt, 2.0f, 0.15f);
}

// The stamina bar is full at the tuned stamina, not at a fixed 5.
TEST_F(WalkerTest, StaminaBarFillFollowsTheTunedStamina) {
    GameObject* barObj = GameObject::Create("Stamina");
    Image* bar = barObj->AddComponent<Image>();
    // The callback gives the walker twice the usual stamina. After 2 s of sprinting 10 - 2 = 8 is
    // left and the bar must show 8 / 10 = 0.8; dividing by a fixed 5 would give 1.6.
    Build([&](FPSRigidBodyWalker& w) {
        w.staminaForSprint = 10.0f;
        w.staminabar = barObj;
    });
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    Seconds(2.0f);
    EXPECT_NEAR(walker->staminaForSprintAmt, 8.0f, 0.1f);
    EXPECT_NEAR(bar->fillAmount(), 0.8f, 0.02f);
}

// ---- falls ----

struct FallCase {
    const char* name;
    float ledge;           // height of the ledge walked off
    float expectedHealth;  // the hub halves damage on foot
};

void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

class FallDamage : public PlayerRig, public ::testing::WithParamInterface<FallCase> {};

// Damage counts the whole fall once the threshold is passed, not just the part beyond it: 5 m
// costs nothing, while 7 m costs 7 points and 10 m costs 10. The 0.6 tolerance allows for the
// measured drop differing a little from the ledge height.
TEST_P(FallDamage, DamagesOnlyBeyondTheThreshold) {
    const float h = GetParam().ledge;
    Build();
    // Centred at half its height, so the top is exactly at h. The player's origin is 1 m above the
    // feet, which is why the start position is h + 1.
    Box("Ledge", Vector3(0, h * 0.5f, 0), Vector3(2, h, 2));
    player->transform()->SetPosition(Vector3(0, h + 1.0f, 0));
    body->SetPosition(Vector3(0, h + 1.0f, 0));
    // Speed picked up before the move is cleared, so the player settles on the ledge from rest.
    body->SetVelocity(Vector3::zero);
    Seconds(0.3f);
    ASSERT_TRUE(walker->grounded);
    Hold(KeyCode::W, true);
    // The ledge reaches 1 m ahead of its centre. At up to 4.5 m/s, 0.6 s is enough to walk over
    // the edge, and the 2 s that follow leave time to fall and come to rest.
    Seconds(0.6f);
    Hold(KeyCode::W, false);
    Seconds(2.0f);
    EXPECT_TRUE(walker->grounded);
    EXPECT_NEAR(Feet(), 0.0f, 0.1f);
    EXPECT_NEAR(hub->hitPoints, GetParam().expectedHealth, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(Walker, FallDamage,
                         ::testing::Values(FallCase{"FourMetresNone", 4.0f, 100.0f},
                                           FallCase{"FiveMetresNone", 5.0f, 100.0f},
                                           FallCase{"SevenMetres", 7.0f, 93.0f},
                                           FallCase{"TenMetres", 10.0f, 90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls the damage step directly, without a fall. 10 m asks for 20 points and the hub halves that
// to 10, leaving 90. With the multiplier at 0 the same call must leave the health as it is.
TEST_F(WalkerTest, CalculateFallingDamageAsksForTwicePerMetre) {
    Build();
    walker->CalculateFallingDamage(10.0f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 90.0f);
    walker->fallDamageMultiplier = 0.0f;
    walker->CalculateFallingDamage(10.0f);
    EXPECT_FLOAT_EQ(hub->hitPoints, 90.0f);
}

// ---- jumping ----

TEST_F(WalkerTest, JumpRisesAndLands) {
    Build();
    Press(KeyCode::Space);
    EXPECT_TRUE(walker->jumping);
    float top = 0.0f;
    // The height is sampled every frame because the peak falls somewhere inside the jump; looking
    // only at the end would find the player back on the ground.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        top = std::max(top, Feet());
    }
    EXPECT_GT(top, 1.2f);
    EXPECT_LT(top, 2.2f);
    EXPECT_TRUE(walker->grounded);
    EXPECT_FALSE(walker->jumping);
}

// A new jump needs a fresh press after landing and waits out the anti-bunny-hop delay.
TEST_F(WalkerTest, JumpAfterLandingWaitsForTheDelayAndAFreshPress) {
    Build();
    Hold(KeyCode::Space, true);
    Frames(1);
    ASSERT_TRUE(walker->jumping);
    while (!walker->grounded || walker->jumping) Frames(1);
    // Read now because landStartTime is overwritten further down. At the end it serves to show
    // that the real landing had set a time.
    const float landed = walker->landStartTime;
    // Still holding jump: no second jump.
    Seconds(0.5f);
    EXPECT_FALSE(walker->jumping);
    Hold(KeyCode::Space, false);
    Frames(1);
    // A press inside the delay is refused.
    walker->landStartTime = Time::time();
    // The landing time was just moved to the present, so this press falls at the very start of the
    // delay. The later presses then test about 0.25 s, still refused, and a moment past 0.35 s,
    // accepted.
    Press(KeyCode::Space);
    EXPECT_FALSE(walker->jumping);
    Seconds(0.2f);
    Press(KeyCode::Space);
    EXPECT_FALSE(walker->jumping) << "0.25 s after landing";
    Seconds(0.15f);
    Press(KeyCode::Space);
    EXPECT_TRUE(walker->jumping) << "after 0.35 s";
    EXPECT_GT(landed, 0.0f);
}

// Unlike the Jump case of LowCeiling, which checks the stance, this one checks that the jump never
// starts: no jumping flag, and the feet still at ground level half a second later.
TEST_F(WalkerTest, CrouchedPlayerCannotJump) {
    Build();
    Press(KeyCode::LeftControl);
    Seconds(0.5f);
    Box("Slab", Vector3(0, 1.5f, 0), Vector3(3, 0.1f, 3));
    Frames(2);
    Press(KeyCode::Space);
    Seconds(0.5f);
    EXPECT_FALSE(walker->jumping);
    EXPECT_LT(Feet(), 0.1f);
}

// ---- steering ----

// On a 20° ramp the per-step change of horizontal velocity never exceeds maxVelocityChange.
TEST_F(WalkerTest, VelocityChangeIsClampedOnASlope) {
    Build([](FPSRigidBodyWalker& w) { w.maxVelocityChange = 1; });
    GameObject* ramp = Box("Ramp", Vector3(0, 0.0f, 8), Vector3(4, 0.4f, 14));
    ramp->transform()->SetRotation(Quaternion::Euler(-20.0f, 0.0f, 0.0f));
    Frames(2);
    Hold(KeyCode::W, true);
    float worst = 0.0f;
    Vector3 last = body->velocity();
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        const Vector3 v = body->velocity();
        // Compares the body's real velocity from frame to frame, beside the walker's own
        // velocityChange below. The walker's value may exceed 1 only by rounding, while the body's
        // also contains gravity and so gets 0.35 more.
        worst = std::max(worst, std::fabs(v.x - last.x));
        worst = std::max(worst, std::fabs(v.z - last.z));
        EXPECT_LE(std::fabs(walker->velocityChange.x), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(walker->velocityChange.z), 1.0f + 1e-4f);
        last = v;
    }
    EXPECT_LE(worst, 1.0f + 0.35f) << "one clamped change per physics step, plus gravity's share";
    // Without these two checks the limits above could hold just because the player stood still or
    // stayed on flat ground.
    EXPECT_GT(player->transform()->position().z, 9.0f);
    EXPECT_GT(Feet(), 0.8f) << "walked up the ramp";
}

TEST_F(WalkerTest, WallAheadZeroesForwardInputButBackingAwayWorks) {
    Build();
    // The near face is at 0.75 - 0.1 = 0.65 m ahead of the player, close enough to block forward
    // input from the start.
    Box("Wall", Vector3(0, 1.5f, 0.75f), Vector3(4, 3, 0.2f));
    Frames(2);
    Hold(KeyCode::W, true);
    Seconds(0.3f);
    // W is still held here, so the zero comes from the wall and not from a released key.
    EXPECT_FLOAT_EQ(walker->inputY, 0.0f);
    EXPECT_FLOAT_EQ(walker->InputYLerpSpeed, 128.0f);
    Hold(KeyCode::W, false);
    Hold(KeyCode::S, true);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(walker->inputY, -1.0f);
    EXPECT_LT(player->transform()->position().z, -0.2f);
}

TEST_F(WalkerTest, LeanIsBlockedByAWallOnThatSide) {
    Build();
    Hold(KeyCode::E, true);
    Seconds(0.3f);
    // leanAmt is the target and is exact, while leanPos moves towards it over time and is only
    // expected to have come most of the way after 0.3 s.
    EXPECT_FLOAT_EQ(walker->leanAmt, 0.75f);
    EXPECT_GT(walker->leanPos, 0.6f);
    Hold(KeyCode::E, false);
    // The near face is at x = -0.8, on the Q side. It is placed after the free lean to the other
    // side, so the first half of the test runs without a wall.
    Box("Wall", Vector3(-0.9f, 1.5f, 0), Vector3(0.2f, 3, 4));
    Seconds(0.3f);
    Hold(KeyCode::Q, true);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(walker->leanAmt, 0.0f);
}

// ---- ground tags ----

TEST_F(WalkerTest, StoneGroundRaisesThePoliceLevelOnce) {
    Build();
    steps->dirtLand = Clip("dirt");
    ground->SetTag("Stone");
    hub->police = true;
    hub->onthelevelbool = true;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hub->policefloat, 1.0f);
    EXPECT_EQ(hub->spawndelayint, 1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hub->policefloat, 1.0f);
}

TEST_F(WalkerTest, LandingClipFollowsTheGroundTag) {
    Build();
    steps->dirtLand = Clip("dirt");
    steps->woodLand = Clip("wood");
    steps->metalLand = Clip("metal");
    // The rows hold raw pointers read at this moment, so the clips must be assigned first. Each
    // surface gets its own clip, since the comparison is by address.
    const std::pair<const char*, AudioClip*> rows[] = {
        {"Wood", steps->woodLand.get()}, {"Metal", steps->metalLand.get()}, {"Dirt", steps->dirtLand.get()}};
    for (const auto& [tag, clip] : rows) {
        ground->SetTag(tag);
        // No jump is needed: landfx follows the tag while the player simply stands there, within
        // three frames.
        Frames(3);
        EXPECT_EQ(walker->landfx.get(), clip) << tag;
    }
}

// ---- taxi ride ----

// While a taxi ride disables the walker, none of its steps run.
TEST_F(WalkerTest, DisabledWalkerDoesNothing) {
    Build();
    // Disabled before any key goes down, so inputY and crouched must still have their idle values
    // even though both keys are held for half a second.
    walker->SetEnabled(false);
    body->isKinematic = true;
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftControl, true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(walker->inputY, 0.0f);
    EXPECT_FALSE(walker->crouched);
}

}  // namespace

namespace {

// The range as it ships: the player starts in third person, a tap of the view key brings the camera
// into the eyes, and the player walks off with no content errors.
TEST(ProvingRange, WalksInFirstPersonAfterATap) {
    Engine engine;
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    // Created before the scene is loaded, so that errors logged during loading are part of the
    // count at the end.
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    engine.Step(60);
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    auto* walker = player->GetComponent<FPSRigidBodyWalker>();
    auto* control = GameObject::Find("Main Camera")->GetComponent<CameraControl>();
    EXPECT_TRUE(control->thirdPersonActive);
    EXPECT_TRUE(walker->grounded);
    Input::SetScriptedKey(KeyCode::C, true);
    engine.Step(2);
    Input::SetScriptedKey(KeyCode::C, false);
    // The view key is down for just 2 frames, a tap; the other 90 give the camera time to leave
    // third person.
    engine.Step(90);
    EXPECT_FALSE(control->thirdPersonActive);
    const Vector3 start = player->transform()->position();
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(120);
    Input::SetScriptedKey(KeyCode::W, false);
    EXPECT_GT(Vector3::Distance(player->transform()->position(), start), 5.0f);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    Input::Reset();
    KeyValueStore::Close();
}

}  // namespace

namespace {

struct RangeClimbCase {
    const char* name;
    Vector3 start;  // where the player is put, facing +z
    float lookUp;   // degrees
    float seconds;  // holding forward
    // Also ends the climb: forward is held until the feet get this high or the time is up.
    float minFeet;  // height the feet must reach
};

void PrintTo(const RangeClimbCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses plain TestWithParam and not the rig, because the scene file brings its own player, camera
// and ground.
class ProvingRangeClimb : public ::testing::TestWithParam<RangeClimbCase> {};

// The range's ladder takes the player up the tower, and its edge pulls the player onto the wall.
TEST_P(ProvingRangeClimb, ReachesTheTop) {
    Engine engine;
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    engine.Step(30);
    GameObject* player = GameObject::Find("FPS Player");
    auto* body = player->GetComponent<Rigidbody>();
    auto* look = GameObject::Find("Look")->GetComponent<SmoothMouseLook>();
    // Transform and body are both moved so that they agree on the position, and the velocity is
    // cleared so that the player begins the climb from rest.
    player->transform()->SetPosition(GetParam().start);
    body->SetPosition(GetParam().start);
    body->SetVelocity(Vector3::zero);
    look->rotationX = 0.0f;
    look->rotationY = GetParam().lookUp;
    engine.Step(30);
    Input::SetScriptedKey(KeyCode::W, true);
    auto feet = [&] { return player->transform()->position().y - 1.0f; };
    float highest = 0.0f;
    // At 60 steps per second the ladder case gets at most 6 * 60 = 360 steps. Stopping at the
    // target height matters, because holding forward for the full time could carry the player
    // across the top and off the far side.
    for (int i = 0; i < static_cast<int>(GetParam().seconds * 60) && highest < GetParam().minFeet; ++i) {
        engine.Step(1);
        highest = std::max(highest, feet());
    }
    engine.Step(18);  // a step forward onto the top
    Input::SetScriptedKey(KeyCode::W, false);
    engine.Step(60);
    EXPECT_GT(highest, GetParam().minFeet);
    // Measured a second after the key is released, so a player who touched the height and slid
    // back fails. The ladder case allows 7.9 - 0.3 = 7.6 m.
    EXPECT_GT(feet(), GetParam().minFeet - 0.3f) << "standing on top";
    Input::Reset();
    KeyValueStore::Close();
}

INSTANTIATE_TEST_SUITE_P(
    Walker, ProvingRangeClimb,
    ::testing::Values(RangeClimbCase{"TowerLadder", Vector3(20, 1.05f, 10.5f), 40.0f, 6.0f, 7.9f},
                      RangeClimbCase{"ClimbableEdge", Vector3(-12, 1.05f, 1.5f), 30.0f, 5.0f, 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// In the range's pool: dive, rise to the surface holding jump, then jump out over the rim.
TEST(ProvingRange, SwimsUpAndJumpsOutOfThePool) {
    Engine engine;
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    engine.Step(30);
    GameObject* player = GameObject::Find("FPS Player");
    auto* body = player->GetComponent<Rigidbody>();
    auto* walker = player->GetComponent<FPSRigidBodyWalker>();
    auto* look = GameObject::Find("Look")->GetComponent<SmoothMouseLook>();
    const Vector3 inPool(-14, 1.05f, -16);
    player->transform()->SetPosition(inPool);
    body->SetPosition(inPool);
    look->rotationX = 180.0f;  // facing the near rim at z = -14
    engine.Step(60);
    EXPECT_TRUE(walker->swimming);
    EXPECT_TRUE(walker->holdingBreath);
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(120);
    // Jump must be let go here, so that the later press at the rim is a new one and not the
    // continuation of the rise.
    Input::SetScriptedKey(KeyCode::Space, false);
    engine.Step(5);
    EXPECT_FALSE(walker->belowWater) << "at the surface";
    // From z = -16 the rim at z = -14 lies towards +z, which is heading 0, as in the climb tests.
    look->rotationX = 0.0f;  // turn to the rim
    engine.Step(30);
    Input::SetScriptedKey(KeyCode::W, true);
    // A short swim towards the rim before the jump; forward stays held during the jump so that the
    // player is carried over the edge.
    engine.Step(10);
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(2);
    Input::SetScriptedKey(KeyCode::Space, false);
    engine.Step(120);
    Input::SetScriptedKey(KeyCode::W, false);
    EXPECT_FALSE(walker->inWater);
    EXPECT_GT(player->transform()->position().z, -14.0f) << "over the rim";
    Input::Reset();
    KeyValueStore::Close();
}

}  // namespace

/*
 * Walks a complete first-person controller through a simulated engine and checks the outcome in
 * position, camera, sounds and field of view. SetUp builds the floor and an inactive walker, a
 * test may then change settings or add obstacles, and Begin switches the walker on and lets it
 * settle. After that, scripted input and a number of engine steps lead to the state that is
 * checked. Input axes and look sensitivities outlive a single test, so SetUp puts them back to
 * known values. At 50 steps a second, the expected distances and angles follow from the settings
 * by simple arithmetic.
 */
#include "game/framework/combat/ZORFirstPersonController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

constexpr float kWalk = 4.0f;
constexpr float kRun = 8.0f;
constexpr float kFov = 60.0f;

// A walker on a wide floor, its camera 0.8 above its centre, stepped at 50 frames per second.
class FirstPerson : public ::testing::Test {
  protected:
    void SetUp() override {
        ZORCrossPlatformInputManager::SwitchActiveInputMethod(
            ZORCrossPlatformInputManager::ActiveInputMethod::Hardware);
        ClearAxes();
        // The sensitivities are static members shared by all controllers, so a value changed
        // elsewhere would alter the angles worked out in the look tests.
        ZORFirstPersonController::XSENSITIBITY = 2.0f;
        ZORFirstPersonController::YSENSITIBITY = 2.0f;
        // Centred at -0.5 with a height of 1, the floor has its upper face at y = 0.
        Block("Floor", {0, -0.5f, 0}, {200, 1, 200});

        body = GameObject::Create("MainCharacter");
        // The walker stays inactive while it is put together, so a test can still change its
        // settings before Begin activates it.
        body->SetActive(false);
        body->transform()->SetPosition({0, 1.05f, 0});
        body->AddComponent<CharacterController>();
        source = body->AddComponent<AudioSource>();
        source->playOnAwake = false;
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetParent(body->transform(), false);
        cameraObject->transform()->SetLocalPosition({0, 0.8f, 0});
        camera = cameraObject->AddComponent<Camera>();
        camera->fieldOfView = kFov;

        fps = body->AddComponent<ZORFirstPersonController>();
        fps->m_Camera = camera;
        fps->m_WalkSpeed = kWalk;
        fps->m_RunSpeed = kRun;
        fps->m_RunstepLenghten = 0.7f;
        fps->m_JumpSpeed = 6.0f;
        fps->m_StickToGroundForce = 10.0f;
        fps->m_GravityMultiplier = 2.0f;
        fps->m_StepInterval = 3.0f;
        fps->m_UseHeadBob = true;
        fps->m_UseFovKick = true;
        fps->m_JumpBob.BobDuration = 0.2f;
        fps->m_JumpBob.BobAmount = 0.1f;
        // A straight line from 0 to 1. The controller needs some curve here: the last test shows
        // that its start stops with an error when none is set.
        fps->m_FovKick.IncreaseCurve = AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}});
        fps->m_LandSound = AudioClip::Create("land", 4410, 1, 44100);
        fps->m_JumpSound = AudioClip::Create("jump", 4410, 1, 44100);
    }
    // Tests end with axes and keys still held, such as a full forward push, and these must not
    // carry over into the next test.
    void TearDown() override {
        ClearAxes();
        Input::Reset();
    }
    static void ClearAxes() {
        ZORCrossPlatformInputManager::SetAxisZero("Horizontal");
        ZORCrossPlatformInputManager::SetAxisZero("Vertical");
    }
    static GameObject* Block(const char* name, const Vector3& at, const Vector3& size,
                             const Vector3& euler = {}) {
        GameObject* b = GameObject::Create(name);
        b->transform()->SetPosition(at);
        b->transform()->SetEulerAngles(euler);
        b->AddComponent<BoxCollider>()->size = size;
        return b;
    }
    // Call this after the settings are final and before any input. The 40 steps give 0.8 seconds,
    // so measurements start from a walker at rest on the ground.
    void Begin() {
        body->SetActive(true);
        engine.Step(40);  // settles on the floor, the landing dip over
    }
    // The value holds until it is set again, so one call keeps the walker going through all the
    // steps that follow.
    void Forward(float amount) { ZORCrossPlatformInputManager::SetAxis("Vertical", amount); }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* body = nullptr;
    AudioSource* source = nullptr;
    Camera* camera = nullptr;
    ZORFirstPersonController* fps = nullptr;
};

TEST_F(FirstPerson, WalksForwardAtWalkingSpeedOnFlatGround) {
    Begin();
    ASSERT_TRUE(fps->IsGrounded());
    Forward(1.0f);
    const float z0 = body->transform()->position().z;
    // Fifty steps are one second, so the distance covered should equal the walking speed of 4. The
    // tolerance of 0.25 leaves room for the start of the move.
    engine.Step(50);
    EXPECT_NEAR(body->transform()->position().z - z0, kWalk, 0.25f);
    EXPECT_NEAR(fps->m_MoveDir.z, kWalk, 1e-3f);
    EXPECT_EQ(fps->LastMovementVector(), Vector2(0, 1));
}

TEST_F(FirstPerson, OnASlopeTheMoveFollowsTheGround) {
    // A 30 degree ramp rising along +Z, its foot just ahead of the walker.
    constexpr float kSlope = 30.0f;
    // The box is centred at floor height, so its lower half is buried and its surface emerges near
    // z = 3.3. At 4 units a second the walker gets there in under a second of the 1.2 simulated.
    Block("Ramp", {0, 0, 3.5f}, {10, 0.2f, 12}, {-kSlope, 0, 0});
    Begin();
    Forward(1.0f);
    engine.Step(60);
    ASSERT_TRUE(fps->IsGrounded());
    ASSERT_GT(body->transform()->position().y, 1.5f);  // it is on the ramp
    // The ground-projected direction, of unit length, keeps cos(30°) of its length horizontal.
    EXPECT_NEAR(fps->m_MoveDir.z, kWalk * std::cos(kSlope * Mathf::Deg2Rad), 0.05f);
}

TEST_F(FirstPerson, JumpsRisesAndLandsWithADipAndTheLandingSound) {
    Begin();
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(1);
    Input::SetScriptedKey(KeyCode::Space, false);
    engine.Step(1);
    EXPECT_TRUE(fps->m_Jumping);
    EXPECT_EQ(source->clip.get(), fps->m_JumpSound.get());
    engine.Step(10);
    EXPECT_FALSE(fps->IsGrounded());
    EXPECT_GT(body->transform()->position().y, 1.5f);

    // Read in mid-air, before the landing dip begins, so it is the level the camera has to return
    // to.
    const float cameraRest = camera->transform()->localPosition().y;
    float lowest = cameraRest;
    bool landed = false;
    // The limit of 100 steps, two seconds, ends the loop if the walker never lands, and the
    // assertion after it then reports that.
    for (int i = 0; i < 100 && !landed; ++i) {
        engine.Step(1);
        landed = fps->IsGrounded() && !fps->m_Jumping;
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(source->clip.get(), fps->m_LandSound.get());
    // The dip takes 0.2 seconds down and 0.2 back up, about 20 steps of 0.02, so 25 steps cover it
    // whole and leave a few at rest.
    for (int i = 0; i < 25; ++i) {
        engine.Step(1);
        lowest = std::min(lowest, camera->transform()->localPosition().y);
    }
    EXPECT_NEAR(lowest, cameraRest - 0.1f, 0.02f);  // the dip reaches the bob amount
    EXPECT_NEAR(camera->transform()->localPosition().y, cameraRest, 1e-4f);
    EXPECT_FLOAT_EQ(fps->m_JumpBob.Offset(), 0.0f);
}

TEST_F(FirstPerson, FootstepsNeverRepeatAClipTwiceInARow) {
    // A fixed seed makes the order of the clips the same on each run, so a failure can be
    // repeated.
    Random::InitState(3);
    for (const char* name : {"step1", "step2", "step3", "step4"})
        fps->m_FootstepSounds.push_back(AudioClip::Create(name, 2205, 1, 44100));
    // A short interval packs many steps into the 8 simulated seconds, enough to pass the minimum
    // of 20 checked below.
    fps->m_StepInterval = 0.5f;
    Begin();
    Forward(1.0f);
    std::vector<const AudioClip*> played;
    float nextStep = fps->m_NextStep;
    for (int i = 0; i < 400; ++i) {
        engine.Step(1);
        // A changed m_NextStep is the sign that a step has just happened. The clip is read in that
        // same step, before a later footstep can reorder the list.
        if (fps->m_NextStep != nextStep) {
            nextStep = fps->m_NextStep;
            played.push_back(fps->m_FootstepSounds[0].get());  // the one just played waits in front
        }
    }
    ASSERT_GT(played.size(), 20u);
    std::set<const AudioClip*> kinds(played.begin(), played.end());
    // All four clips have to turn up. Without this check, two clips taking turns would also pass
    // the rule against repeats.
    EXPECT_EQ(kinds.size(), 4u);
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "step " << i;
}

TEST_F(FirstPerson, OneOrNoFootstepClipStillWalks) {
    fps->m_StepInterval = 0.5f;
    Begin();
    Forward(1.0f);
    engine.Step(100);  // no clips: silent steps
    // The clip lasts one second, so a footstep started during the final second of walking is still
    // sounding when the count is read.
    fps->m_FootstepSounds.push_back(AudioClip::Create("only", 44100, 1, 44100));
    engine.Step(100);
    EXPECT_GT(source->playingOneShots(), 0);
    EXPECT_EQ(fps->m_FootstepSounds.size(), 1u);
}

TEST_F(FirstPerson, LookingUpOrDownStopsAtTheClamp) {
    Begin();
    // An input of 5 turns the view 5 × 2 × 0.02 × 100 = 20 degrees a step, so 100 steps would take
    // it round several times without the clamp.
    Input::SetScriptedAxis("Mouse Y", 5.0f);
    engine.Step(100);
    const Vector3 level = body->transform()->forward();
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), level), 90.0f, 0.1f);
    EXPECT_GT(camera->transform()->forward().y, 0.99f);
    Input::SetScriptedAxis("Mouse Y", -5.0f);
    // From straight up to straight down is 180 degrees, or 9 steps at 20 degrees. The remaining
    // steps push against the lower limit.
    engine.Step(200);
    EXPECT_NEAR(Vector3::Angle(camera->transform()->forward(), level), 90.0f, 0.1f);
    EXPECT_LT(camera->transform()->forward().y, -0.99f);
    EXPECT_EQ(fps->GetMouseLook().CameraRotation(), camera->transform()->localEulerAngles());
}

TEST_F(FirstPerson, WithBothCameraFlagsOnlyTheMouseTurnsTheView) {
    fps->enableGyroscopeToMoveCamera = true;
    fps->enableManualJoystickToMoveCamera = true;
    Begin();
    // A rate of 1 about y would turn the body if the gyroscope were heard. With the mouse axis at
    // rest, the heading must stay put for all 20 steps.
    Input::gyro().rotationRateUnbiased = Vector3(1, 1, 0);
    engine.Step(20);
    EXPECT_NEAR(Vector3::Angle(body->transform()->forward(), Vector3::forward), 0.0f, 1e-3f);
    Input::SetScriptedAxis("Mouse X", 1.0f);
    engine.Step(1);  // 1 × 2 × 0.02 × 100 = 4 degrees
    EXPECT_NEAR(Vector3::Angle(body->transform()->forward(), Vector3::forward), 4.0f, 0.05f);

    fps->enableManualJoystickToMoveCamera = false;
    Input::SetScriptedAxis("Mouse X", 0.0f);
    engine.Step(1);  // now the gyroscope turns it: 2 × 4 × 1 × 0.02 × 100 = 16 more
    EXPECT_NEAR(Vector3::Angle(body->transform()->forward(), Vector3::forward), 20.0f, 0.05f);
    Input::gyro().rotationRateUnbiased = Vector3::zero;
}

TEST_F(FirstPerson, RunningKicksTheViewWideAndWalkingBringsItBack) {
    Begin();
    Forward(1.0f);
    engine.Step(5);
    Input::SetScriptedKey(KeyCode::LeftShift, true);
    // The 1.5 seconds let both the speed and the widened view reach their final values before they
    // are compared.
    engine.Step(75);
    EXPECT_FALSE(fps->m_IsWalking);
    EXPECT_NEAR(fps->m_MoveDir.z, kRun, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, kFov + 3.0f, 0.1f);
    Input::SetScriptedKey(KeyCode::LeftShift, false);
    engine.Step(75);
    EXPECT_TRUE(fps->m_IsWalking);
    // The view must return to exactly the starting value, or repeated runs would let it drift.
    EXPECT_FLOAT_EQ(camera->fieldOfView, kFov);
}

TEST_F(FirstPerson, AutomaticForwardMovementWalksWithoutInput) {
    fps->automaticForwardMovement = true;
    Begin();
    const float z0 = body->transform()->position().z;
    engine.Step(50);
    EXPECT_NEAR(body->transform()->position().z - z0, kWalk, 0.25f);
    // The input is only 0.1, yet the walker covers the full 4 units a second: the amount of input
    // gives the direction and does not scale the pace.
    EXPECT_FLOAT_EQ(fps->LastMovementVector().y, 0.1f);
    EXPECT_TRUE(fps->m_IsWalking);
}

TEST_F(FirstPerson, WalkingIntoABoxPushesItUnlessItIsKinematic) {
    // Crate and pillar stand side by side with their near faces at z = 2. In one second the walker
    // would reach z = 4 unhindered, so it meets whichever one shares its x.
    GameObject* crate = Block("Crate", {-1, 0.5f, 2.5f}, {1, 1, 1});
    crate->AddComponent<Rigidbody>()->mass = 1.0f;
    GameObject* pillar = Block("Pillar", {1, 0.5f, 2.5f}, {1, 1, 1});
    pillar->AddComponent<Rigidbody>()->isKinematic = true;
    body->transform()->SetPosition({-1, 1.05f, 0});
    Begin();
    Forward(1.0f);
    engine.Step(50);
    EXPECT_GT(crate->transform()->position().z, 2.5f + 1e-3f);

    body->transform()->SetPosition({1, 1.05f, 0});
    engine.Step(50);
    EXPECT_FLOAT_EQ(pillar->transform()->position().z, 2.5f);
}

// Stands outside the fixture because SetUp supplies the curve whose absence is tested here.
TEST(FirstPersonWithoutCurve, TheKickErrorStopsTheStart) {
    Engine engine;
    // Created before the body is activated, so the message logged during the start is captured.
    LogCapture log;
    GameObject* body = GameObject::Create("MainCharacter");
    body->SetActive(false);
    body->AddComponent<CharacterController>();
    auto* fps = body->AddComponent<ZORFirstPersonController>();
    fps->m_Camera = GameObject::Create("Camera")->AddComponent<Camera>();
    body->SetActive(true);
    engine.Step(5);
    EXPECT_TRUE(
        log.Contains(LogSeverity::Error,
                     "FOVKick Increase curve is null, please define the curve for the field of view kicks"));
    EXPECT_FLOAT_EQ(fps->m_MoveDir.y, 0.0f);  // nothing moves it
}

}  // namespace

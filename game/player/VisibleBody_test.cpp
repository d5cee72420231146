/*
 * Runs the player's body in an engine stepped frame by frame and checks the clips, offsets and
 * render modes that come out. Each test writes plain fields on the walker, input, look, player and
 * weapons, lets some frames pass, then reads the animation states or transforms. A clip counts as
 * chosen when it carries the most weight, so a test must run long enough for a cross-fade to tip
 * over. The camera control's thirdPersonActive flag selects the view, and several tests flip it
 * midway.
 */
#include "game/player/VisibleBody.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"

namespace {

// Seconds turns durations into frames with this rate, so its times are right only while one engine
// step lasts 1/60 s.
constexpr int kFps = 60;
// Both models get a clip under each of these names. A name expected by a test has to be in this
// list, since Leading can only report clips that were added.
const char* const kClips[] = {"jump",
                              "straferight",
                              "strafeleft",
                              "crouchstraferight",
                              "crouchstrafeleft",
                              "idle2",
                              "crouchidle",
                              "walk",
                              "run",
                              "crouchwalk",
                              "shoot",
                              "reload",
                              "reloadwalk",
                              "changeweapon",
                              "dead"};

// The body with its two animated models, fed by a player whose walker, input and look are switched off
// so the test sets their state by hand.
class BodyFixture : public ::testing::Test {
  protected:
    // The camera control is linked to the player, weapons and look before the body gets its
    // component, and the body's references are set before the closing step, so the first frame
    // already finds the whole rig.
    void SetUp() override {
        GameObject* playerObj = GameObject::Create("FPS Player");
        // Switched off before any component is added, so the engine doesn't overwrite the values
        // that the tests write.
        playerObj->SetActive(false);
        playerObj->transform()->SetPosition(Vector3(0, 1, 0));
        player = playerObj->AddComponent<FPSPlayer>();
        walker = playerObj->AddComponent<FPSRigidBodyWalker>();
        input = playerObj->AddComponent<InputControl>();
        // Standing on the ground is the starting state for the tests; the airborne case clears
        // this flag itself.
        walker->grounded = true;
        GameObject* lookObj = GameObject::Create("Look");
        lookObj->SetActive(false);
        look = lookObj->AddComponent<SmoothMouseLook>();
        GameObject* weaponsObj = GameObject::Create("Weapons");
        weaponsObj->SetActive(false);
        weapons = weaponsObj->AddComponent<PlayerWeapons>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        control = cam->AddComponent<CameraControl>();
        control->SetEnabled(false);
        control->playerObj = playerObj;
        control->weaponObj = weaponsObj;
        control->MouseLookComponent = look;
        control->lerpSpeedAmt = 0.05f;

        GameObject* bodyObj = GameObject::Create("Player Body");
        // The two spares take child slots 0 and 1, which makes the first-person model child 2 and
        // the pivot child 3. Adding or removing one shifts both.
        for (int i = 0; i < 2; ++i)
            GameObject::Create("Spare")->transform()->SetParent(bodyObj->transform(), false);
        fpModel = Model("FP Body", bodyObj->transform());
        // The full model hangs under a pivot of its own because the third-person offset and scale
        // land on the model's parent, which is where the view-switch test reads them.
        GameObject* pivot = GameObject::Create("Full Model Pivot");
        pivot->transform()->SetParent(bodyObj->transform(), false);
        fullModel = Model("Full Model", pivot->transform());
        body = bodyObj->AddComponent<VisibleBody>();
        // AnimationComponent is not assigned here: for the first-person body only the object
        // holding the animation is given, while the full model's animation is set directly.
        body->objectWithAnims = fpModel->gameObject();
        body->AnimationComponentShadow = fullModel;
        body->fpSkinnedMesh = fpModel->GetComponent<SkinnedMeshRenderer>();
        body->shadowSkinnedMesh = fullModel->GetComponent<SkinnedMeshRenderer>();
        // A non-zero offset lets the view-switch test tell that the pivot really moved.
        body->tpMeshPos = Vector3(0, 0.1f, 0);
        engine.Step(1);
    }
    Animation* Model(const char* name, Transform* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        go->AddComponent<SkinnedMeshRenderer>();
        // This part becomes child 0 of the model. The view-switch test fetches it by that index to
        // check that shadow modes reach child renderers and not just the skinned mesh.
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(go->transform(), false);
        part->AddComponent<MeshRenderer>();
        auto* anim = go->AddComponent<Animation>();
        // Nothing may play by itself, otherwise a weight found by Leading might not come from the
        // body's own choice.
        anim->playAutomatically = false;
        for (const char* c : kClips) {
            auto* clip = World::current().CreateAsset<AnimationClip>();
            clip->SetName(c);
            // With one-second clips the speed gives the running time directly: at speed 0.5 one
            // pass takes 2 s, so the death clip is still in its first pass after the 1.5 s that
            // its test waits.
            clip->SetLength(1.0f);
            anim->AddClip(clip, c);
        }
        return anim;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // doesn't lose one: 0.1 s gives 6 frames, 1.5 s gives 90.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // The clip with the most weight on `anim`, with its speed.
    static std::string Leading(Animation* anim, float* speed = nullptr) {
        // Disabled states and states without weight are passed over, and on a tie the earlier
        // state stays. If nothing plays, the result is an empty string and *speed keeps the
        // caller's value.
        std::string best;
        float weight = 0.0f;
        for (const auto& s : anim->states())
            if (s->enabled() && s->weight() > weight) {
                weight = s->weight();
                best = s->name();
                if (speed) *speed = s->speed();
            }
        return best;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own engine. The
    // raw pointers below are only handles; the fixture never deletes them.
    Engine engine;
    FPSPlayer* player = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    InputControl* input = nullptr;
    SmoothMouseLook* look = nullptr;
    PlayerWeapons* weapons = nullptr;
    CameraControl* control = nullptr;
    Animation* fpModel = nullptr;
    Animation* fullModel = nullptr;
    VisibleBody* body = nullptr;
};

// One row of input state and the clip that must lead on both models. The speed is compared on the
// first-person body only, and a negative one means the clip runs backwards.
struct ClipCase {
    const char* name;
    bool thirdPerson;
    bool crouched;
    bool sprint;
    bool airborne;
    float inputY;  // walker's forward input
    float moveX;   // sideways input
    float turn;    // the look's horizontal delta
    bool aiming;
    const char* clip;
    float speed;  // expected speed of that clip; 0 for "not checked"
};

class ClipChoice : public BodyFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipChoice, PicksTheClipForStanceMovementAndView) {
    const ClipCase c = GetParam();
    control->thirdPersonActive = c.thirdPerson;
    walker->crouched = c.crouched;
    walker->sprintActive = c.sprint;
    walker->grounded = !c.airborne;
    walker->inputY = c.inputY;
    // Sideways input is written to the walker and to the input component alike, so the two sources
    // can't disagree.
    walker->inputX = c.moveX;
    input->moveX = c.moveX;
    look->horizontalDelta = c.turn;
    player->zoomed = c.aiming;
    Seconds(1.0f);
    float speed = 0.0f;
    EXPECT_EQ(Leading(fpModel, &speed), c.clip) << "first-person body";
    if (c.speed != 0.0f) {
        // The tolerance allows for rounding in products such as 1.27 * 0.67 = 0.8509.
        EXPECT_NEAR(speed, c.speed, 1e-4f);
    }
    EXPECT_EQ(Leading(fullModel), c.clip) << "the full model stays in step";
}

// The speeds repeat the body's defaults: 1.27 walking, 0.84 crouched, 2.0 sprinting. Changing a
// default means changing these rows. Moving backwards flips the sign, strafing left does not. A
// turn of 0.3 stays idle while 1.0 shuffles, and the feet step opposite to the turn.
INSTANTIATE_TEST_SUITE_P(
    VisibleBody, ClipChoice,
    ::testing::Values(
        // name, third person, crouched, sprint, airborne, inputY, moveX, turn, aiming, clip, speed
        ClipCase{"StandingStill", false, false, false, false, 0, 0, 0, false, "idle2", 0},
        ClipCase{"SlowTurnKeepsIdle", false, false, false, false, 0, 0, 0.3f, false, "idle2", 0},
        ClipCase{"FastRightTurnShufflesLeft", false, false, false, false, 0, 0, 1.0f, false, "strafeleft",
                 1.0f},
        ClipCase{"FastLeftTurnShufflesRight", false, false, false, false, 0, 0, -1.0f, false, "straferight",
                 1.0f},
        ClipCase{"CrouchedIdle", false, true, false, false, 0, 0, 0, false, "crouchidle", 0},
        ClipCase{"CrouchedTurn", false, true, false, false, 0, 0, 1.0f, false, "crouchstrafeleft", 0.7f},
        ClipCase{"StrafeRight", false, false, false, false, 0, 1, 0, false, "straferight", 1.27f},
        ClipCase{"StrafeLeftSprinting", false, false, true, false, 0, -1, 0, false, "strafeleft", 2.0f},
        ClipCase{"CrouchedStrafe", false, true, false, false, 0, 1, 0, false, "crouchstraferight", 0.84f},
        ClipCase{"WalkForward", false, false, false, false, 1, 0, 0, false, "walk", 1.27f},
        ClipCase{"WalkBackward", false, false, false, false, -1, 0, 0, false, "walk", -1.27f},
        ClipCase{"AimingSlowsTheWalk", false, false, false, false, 1, 0, 0, true, "walk", 1.27f * 0.67f},
        ClipCase{"Sprint", false, false, true, false, 1, 0, 0, false, "run", 2.0f},
        ClipCase{"SprintBackward", false, false, true, false, -1, 0, 0, false, "run", -2.0f},
        ClipCase{"CrouchWalkBackward", false, true, false, false, -1, 0, 0, false, "crouchwalk", -0.84f},
        ClipCase{"AirborneJumps", false, false, false, true, 1, 0, 0, false, "jump", 0.3f},
        ClipCase{"ThirdPersonIdle", true, false, false, false, 0, 0, 0, false, "idle2", 0},
        ClipCase{"ThirdPersonWalk", true, false, false, false, 1, 0, 0, false, "walk", 1.27f},
        ClipCase{"ThirdPersonTurnShuffles", true, false, false, false, 0, 0, -1.0f, false, "straferight",
                 1.0f},
        ClipCase{"ThirdPersonSprintBackward", true, false, true, false, -1, 0, 0, false, "run", -2.0f}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

TEST_F(BodyFixture, ThirdPersonOrbitingTheCameraKeepsTheBodyIdle) {
    control->thirdPersonActive = true;
    look->tpIdleCamRotate = true;
    // Twice the turn that makes the body shuffle in the clip cases, so only the orbit flag can be
    // what keeps it idle.
    look->horizontalDelta = 2.0f;
    Seconds(1.0f);
    EXPECT_EQ(Leading(fpModel), "idle2");
}

struct ReloadCase {
    const char* name;
    int slot;
    float inputY;
    const char* clip;
    float speed;
};

class ThirdPersonReload : public BodyFixture, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ThirdPersonReload, OnlyTheFullModelReloads) {
    const ReloadCase c = GetParam();
    control->thirdPersonActive = true;
    Seconds(0.5f);
    // Read before the walker's input changes. In the walking row the first-person body must still
    // lead with its idle clip although inputY has become 1.
    const std::string before = Leading(fpModel);
    weapons->currentWeapon = c.slot;
    walker->inputY = c.inputY;
    player->reload = true;
    Seconds(0.5f);
    float speed = 0.0f;
    EXPECT_EQ(Leading(fullModel, &speed), c.clip);
    EXPECT_FLOAT_EQ(speed, c.speed);
    EXPECT_EQ(Leading(fpModel), before) << "the first-person body is left as it was";
}

// Slot 4 overrides the walking variant: with inputY at 1 it still expects the plain reload clip,
// at speed 3, where slot 3 gives reloadwalk at speed 1.
INSTANTIATE_TEST_SUITE_P(VisibleBody, ThirdPersonReload,
                         ::testing::Values(ReloadCase{"Standing", 3, 0, "reload", 1},
                                           ReloadCase{"Walking", 3, 1, "reloadwalk", 1},
                                           ReloadCase{"SlotFourIsTripleSpeed", 4, 1, "reload", 3}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

TEST_F(BodyFixture, ThirdPersonDeathAndWeaponChange) {
    control->thirdPersonActive = true;
    player->changeweapon = true;
    Seconds(0.5f);
    EXPECT_EQ(Leading(fullModel), "changeweapon");
    // Cleared so that the death check doesn't depend on which of the two states takes precedence.
    player->changeweapon = false;
    player->hitPoints = 0;
    Seconds(1.5f);
    float speed = 0.0f;
    EXPECT_EQ(Leading(fullModel, &speed), "dead");
    EXPECT_FLOAT_EQ(speed, 0.5f);
}

TEST_F(BodyFixture, LyingProneInFirstPersonSlidesTheBodyOutOfView) {
    walker->prone = true;
    // The offset eases towards its target, so two seconds are allowed for it to arrive.
    Seconds(2.0f);
    EXPECT_NEAR(body->modelForwardAmt, -1.75f, 0.01f);
    const Vector3 p = body->transform()->position();
    // The player stands at x = z = 0, so the body's world z is the forward offset itself. The
    // wider tolerance leaves room for the damped following.
    EXPECT_NEAR(p.z, -1.75f, 0.05f) << "behind the player, who faces +z";
}

// Goes from first person to third and back, because the modes and the pivot's scale have to be
// undone as well as applied.
TEST_F(BodyFixture, TheViewSwitchSetsTheShadowModes) {
    Seconds(0.1f);
    Renderer* part = fullModel->transform()->GetChild(0)->GetComponent<Renderer>();
    EXPECT_EQ(body->shadowSkinnedMesh->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
    EXPECT_EQ(part->shadowCastingMode, ShadowCastingMode::ShadowsOnly) << "every part of the model";
    EXPECT_TRUE(body->fpSkinnedMesh->enabled());
    control->thirdPersonActive = true;
    Seconds(0.1f);
    EXPECT_EQ(part->shadowCastingMode, ShadowCastingMode::On);
    EXPECT_FALSE(body->fpSkinnedMesh->enabled());
    EXPECT_EQ(fullModel->transform()->parent()->localPosition(), Vector3(0, 0.1f, 0));
    // 0.95 is the default of tpMeshScale; back in first person the pivot returns to 1.
    EXPECT_FLOAT_EQ(fullModel->transform()->parent()->localScale().x, 0.95f);
    EXPECT_TRUE(body->meshState2);
    control->thirdPersonActive = false;
    Seconds(0.1f);
    EXPECT_EQ(part->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
    EXPECT_FLOAT_EQ(fullModel->transform()->parent()->localScale().x, 1.0f);
}

TEST_F(BodyFixture, TheBodyFollowsThePlayerWithDamping) {
    // The walker sits on the player object, so this moves the player itself by 3 units in one
    // jump. After one frame the body must have covered less than 2 of them, after a further second
    // nearly all.
    walker->transform()->SetPosition(Vector3(3, 1, 0));
    engine.Step(1);
    EXPECT_LT(body->tempBodyPosition.x, 2.0f) << "not at once";
    Seconds(1.0f);
    EXPECT_NEAR(body->tempBodyPosition.x, 3.0f, 0.05f);
}

TEST_F(BodyFixture, NothingMovesAtTimeScaleZero) {
    Seconds(0.5f);
    const Vector3 before = body->transform()->position();
    Time::SetTimeScale(0.0f);
    walker->transform()->SetPosition(Vector3(5, 1, 0));
    // Thirty frames still run here, only with no time passing in them. The comparison is exact, so
    // even a tiny drift towards the moved player fails.
    Seconds(0.5f);
    EXPECT_EQ(body->transform()->position(), before);
    // The scale is set through a static call rather than on the fixture, so it is put back before
    // the test ends.
    Time::SetTimeScale(1.0f);
}

}  // namespace

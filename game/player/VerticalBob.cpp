/*
 * Moves the camera origin up and down and tilts the view in time with the player's walking, and
 * triggers a footstep for each completed wave. Update copies the walker's input, lets
 * AdvanceTimers sample the waves while the player walks, and has SetTargets turn them into goals.
 * Damping then carries dampOrg and the camera's bobAngles toward those goals, so this component
 * writes its result into CameraControl and moves no transform itself.
 */
#include "game/player/VerticalBob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponPivot.h"

REGISTER_COMPONENT(VerticalBob, Behaviour) {
    FIELDS(FPSWalkerComponent, IronsightsComponent, CameraControlComponent, FootstepsComponent,
           WeaponPivotComponent, FPSPlayerComponent, playerObj, timer, timerRoll, bobbingSpeed, dampOrg,
           dampTo, bobbingAmount, rollingAmount, yawingAmount, pitchingAmount, midpoint, idleYBob,
           translateChange, translateChangeRoll, translateChangePitch, translateChangeYaw, waveslice,
           wavesliceRoll, dampVelocity, totalAxes, horizontal, vertical, inputSpeed, tempLocalEulerAngles,
           dampVelocity2);
}

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr float kAngleDamp = 0.1f;

}  // namespace

void VerticalBob::Start() {
    if (Camera* main = Camera::main()) CameraControlComponent = main->GetComponent<CameraControl>();
    playerObj = CameraControl::MainCameraPlayer();
    // Without a player the walker link stays null, and Update then returns at once.
    if (!playerObj) return;
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    FootstepsComponent = playerObj->GetComponent<Footsteps>();
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    IronsightsComponent = playerObj->GetComponent<Ironsights>();
    if (FPSPlayerComponent) WeaponPivotComponent = FPSPlayerComponent->WeaponPivotComponent;
}

void VerticalBob::Update() {
    const float sdt = Time::smoothDeltaTime();
    if (Time::timeScale() <= 0.0f || sdt <= 0.0f || !FPSWalkerComponent) return;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    waveslice = 0.0f;
    horizontal = walker.inputX;
    vertical = walker.inputY;
    midpoint = walker.midPos;
    // Standing or being airborne resets both phases, so the next walk starts at the zero of the
    // sine, and waveslice stays 0, which SetTargets takes as idle.
    if (!walker.moving || !walker.grounded) {
        timer = timerRoll = 0.0f;
        tempLocalEulerAngles = Vector3::zero;
    } else {
        AdvanceTimers(sdt);
    }
    SetTargets(sdt);
    dampOrg = Mathf::SmoothDamp(dampOrg, dampTo, dampVelocity, walker.camDampSpeed, Mathf::Infinity, sdt);
    if (CameraControl* camera = CameraControlComponent.get()) {
        camera->dampOriginY = dampOrg;
        camera->bobAngles = Vector3::SmoothDamp(camera->bobAngles, tempLocalEulerAngles, dampVelocity2,
                                                kAngleDamp, Mathf::Infinity, sdt);
    }
}

// Each full cycle of the timer is one step.
void VerticalBob::AdvanceTimers(float sdt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    waveslice = std::sin(timer);
    wavesliceRoll = std::sin(timerRoll);
    // The stronger axis sets the pace: with input 0.5 and bobbingSpeed 10 the timer gains 5
    // radians a second, a step about every 1.26 seconds.
    inputSpeed = std::max(std::fabs(walker.inputX), std::fabs(walker.inputY));
    timer += inputSpeed * bobbingSpeed * sdt;
    // Half the rate makes one roll cycle span two steps at full input.
    timerRoll += bobbingSpeed * 0.5f * sdt;
    if (timer > kTwoPi) {
        // Subtracting keeps the overshoot, so the rhythm doesn't drift with the frame rate: 6.30
        // becomes about 0.017.
        timer -= kTwoPi;
        Step();
    }
    if (timerRoll > kTwoPi) {
        timerRoll -= kTwoPi;
        if (!walker.grounded) timerRoll = 0.0f;
    }
}

void VerticalBob::Step() {
    if (!FPSWalkerComponent->noClimbingSfx && FootstepsComponent) FootstepsComponent->FootstepSfx();
    WeaponPivot* pivot = WeaponPivotComponent.get();
    // The dip is found by name at run time; a type without PlayAnim is passed over, and muting the
    // footstep sound doesn't mute it.
    if (pivot && pivot->isActiveAndEnabled())
        if (const MethodInfo* dip = pivot->type().FindMethod("PlayAnim")) dip->call(pivot, {});
}

void VerticalBob::SetTargets(float sdt) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // Also true on the first walking frame, when the timer is still 0.
    if (waveslice == 0.0f) {
        const Ironsights* sights = IronsightsComponent.get();
        const float now = Time::time();
        // Idle sway is a slow sine of game time, one cycle in about 5 seconds on land and 3.8 when
        // swimming.
        if (sights && !walker.swimming && sights->idleBobAmt > 0.0f)
            idleYBob = std::sin(now * 1.25f) * 0.015f * sights->idleBobAmt;
        else if (sights && walker.swimming && sights->swimBobAmt > 0.0f)
            idleYBob = std::sin(now * 1.65f) * 0.08f * sights->swimBobAmt;
        totalAxes = 0.0f;
        translateChange = 0.0f;
        dampTo = midpoint + idleYBob;
        return;
    }
    translateChange = waveslice * bobbingAmount;
    translateChangeRoll = wavesliceRoll * rollingAmount;
    translateChangePitch = waveslice * pitchingAmount;
    translateChangeYaw = wavesliceRoll * yawingAmount;
    // Half the stick gives half the bob.
    totalAxes = Mathf::Clamp(std::fabs(horizontal) + std::fabs(vertical), 0.0f, 1.0f);
    translateChange *= totalAxes;
    translateChangeRoll *= totalAxes;
    translateChangePitch *= totalAxes;
    // Update has already ruled out a zero sdt; at 0.01 s the factor is 1.
    dampTo = midpoint + translateChange / sdt * 0.01f;
    tempLocalEulerAngles = Vector3(translateChangePitch, translateChangeYaw, translateChangeRoll);
}

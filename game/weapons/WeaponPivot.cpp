/*
 * Turns the held weapon about its pivot inside a box of angles, either freely with the look input
 * or eased back to rest. Each Update settles the mode in deadzoneLooking, measures the present
 * angles, and lets FreeAim or EaseBack put this frame's turn into x and y. LimitToBox then trims
 * that turn before it is applied, yaw to this transform and pitch to its first child. The flag
 * init is true while the view is in charge, so each side does its hand-over work once per change.
 */
#include "game/weapons/WeaponPivot.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Cursor.h"
#include "engine/ui/GUITexture.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(WeaponPivot, Behaviour) {
    FIELDS(GunSwayComponent, SmoothMouseLookComponent, FPSPlayerComponent, FPSWalkerComponent, InputComponent,
           PlayerWeaponsComponent, IronsightsComponent, WeaponBehaviorComponent, PivotAnimComponent,
           myTransform, childTransform, pivot, playerObj, noDeadzoneAiming, deadzoneLooking, deadzoneZooming,
           swayLeadingMode, wasDeadzoneZooming, swayLeadingFollowCrosshair, verticalSpeed, horizontalSpeed,
           swayAmount, neutralSpeed, maxFreeAimFOV, angleDiff, cameraParentYaw, rotateAmtNeutral,
           mouseOffsetTarg, velocity2, velocity3, x, y, sumX, sumY, init, dzSprintState, dzProneState,
           dzClimbState, dzAimState, dzZoomState, swayAmt, inputSmoothDampVel, leadRoll, leadPitch);
    METHODS(PlayAnim, ToggleDeadzoneZooming, ToggleSwayLeadingMode);
}

namespace {

// Seconds added after the weapon's own recovery time before free aim returns.
constexpr float kRestoreAfterRecovery = 0.1f;
// Distance per second, as it is multiplied by the frame time.
constexpr float kPivotReturn = 0.005f;
constexpr float kFreeAimDipSpeed = 0.75f;
constexpr float kDipFade = 0.01f;

// Euler angles may read as 0 to 360; this gives the signed turn, so 350 becomes -10 and can be
// compared with limits on both sides of zero.
float Signed(float degrees) {
    return Mathf::DeltaAngle(0.0f, degrees);
}

}  // namespace

float WeaponPivot::ClampAngle(float angle, float min, float max) {
    return SmoothMouseLook::ClampAngle(angle, min, max);
}

// Gathers the components from the parent, the main camera's player and that player's own
// references. Any of them may be missing, so later code checks before use.
void WeaponPivot::Start() {
    myTransform = transform();
    if (myTransform->childCount() > 0) childTransform = myTransform->GetChild(0);
    if (!pivot) pivot = myTransform;
    if (Transform* parent = myTransform->parent())
        GunSwayComponent = parent->gameObject()->GetComponent<GunSway>();
    playerObj = CameraControl::MainCameraPlayer();
    if (playerObj) {
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
        FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
        InputComponent = playerObj->GetComponent<InputControl>();
    }
    if (FPSPlayerComponent) {
        PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
        IronsightsComponent = FPSPlayerComponent->IronsightsComponent;
        SmoothMouseLookComponent = FPSPlayerComponent->MouseLookComponent;
    }
    // A look component on the sway's camera object takes precedence over the one the player refers
    // to.
    if (GunSwayComponent && GunSwayComponent->cameraObj)
        if (SmoothMouseLook* look = GunSwayComponent->cameraObj->GetComponent<SmoothMouseLook>())
            SmoothMouseLookComponent = look;
    PivotAnimComponent = GetComponent<Animation>();
    // Remembered because sway leading sets the sway to zero; FreeAim and EaseBack restore it from
    // here.
    if (GunSwayComponent) swayAmt = GunSwayComponent->swayAmount;
    if (deadzoneLooking && SmoothMouseLookComponent) SmoothMouseLookComponent->dzAiming = true;
}

bool WeaponPivot::thirdPerson() const {
    return SmoothMouseLookComponent && SmoothMouseLookComponent->thirdPerson;
}

bool WeaponPivot::aiming() const {
    return FPSPlayerComponent && FPSPlayerComponent->zoomed;
}

float WeaponPivot::lookX() const {
    return InputComponent ? InputComponent->lookX : 0.0f;
}

float WeaponPivot::lookY() const {
    return InputComponent ? InputComponent->lookY : 0.0f;
}

void WeaponPivot::Update() {
    const float ts = Time::timeScale();
    const float sdt = Time::smoothDeltaTime();
    // A paused game or an empty frame must not reach the smoothing code, which works with the
    // frame time.
    if (ts <= 0.0f || sdt <= 0.0f) return;
    // Fetched anew each frame, because the player may have changed weapons.
    if (FPSPlayerComponent) WeaponBehaviorComponent = FPSPlayerComponent->WeaponBehaviorComponent;
    const WeaponBehavior* w = WeaponBehaviorComponent.get();
    // The methods called below use the weapon, the child and the look component without checking
    // them again.
    if (!w || !childTransform || !SmoothMouseLookComponent) return;
    UpdateModes(*w);
    ReadAngles();
    if (deadzoneLooking && !w->unarmed && !thirdPerson())
        FreeAim(*w, ts);
    else
        EaseBack(sdt);
    LimitToBox(*w);
    // Both turns go around the same point, so with a separate pivot they shift positions as well
    // as angles; EaseBack removes that shift later.
    const Vector3 around = pivot ? pivot->position() : myTransform->position();
    myTransform->RotateAround(around, myTransform->up(), x);
    childTransform->RotateAround(around, myTransform->right(), y);
}

// The order matters: the key press is handled first, then movement may suspend free aim, and
// aiming has the last word on deadzoneLooking. Third person and noDeadzoneAiming skip these steps
// and leave the saved states untouched.
void WeaponPivot::UpdateModes(const WeaponBehavior& w) {
    if (noDeadzoneAiming || thirdPerson()) {
        deadzoneLooking = false;
        return;
    }
    ToggleFromInput();
    SuspendAndRestore(w);
    FollowAiming(w, aiming());
}

// Presses are ignored while aiming. Switching free look on puts zoom mode aside, and
// wasDeadzoneZooming lets the next press bring it back.
void WeaponPivot::ToggleFromInput() {
    if (aiming() || !(InputComponent && InputComponent->deadzonePress)) return;
    if (!deadzoneLooking) {
        deadzoneLooking = true;
        deadzoneZooming = false;
        return;
    }
    if (wasDeadzoneZooming) {
        deadzoneZooming = true;
        HideCrosshair();
    }
    deadzoneLooking = false;
}

// Sprinting, crawling and climbing put free aim aside; it comes back when they end (after the weapon has
// recovered from the sprint pose).
void WeaponPivot::SuspendAndRestore(const WeaponBehavior& w) {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    const bool recovered = Time::time() > w.recoveryTime + w.recoveryTimeAmt + kRestoreAfterRecovery;
    if (deadzoneLooking && walker->sprintActive) {
        dzSprintState = true;
        deadzoneLooking = false;
    } else if (!walker->sprintActive && recovered && dzSprintState) {
        dzSprintState = false;
        deadzoneLooking = true;
    }
    if (deadzoneLooking && walker->prone && walker->moving) {
        dzProneState = true;
        deadzoneLooking = false;
    } else if (dzProneState && (!walker->prone || (!walker->moving && recovered))) {
        dzProneState = false;
        deadzoneLooking = true;
    }
    if (deadzoneLooking && walker->climbing) {
        dzClimbState = true;
        deadzoneLooking = false;
    } else if (dzClimbState && !walker->climbing) {
        dzClimbState = false;
        deadzoneLooking = true;
    }
}

void WeaponPivot::SetFreeAimFlags(bool on) {
    if (IronsightsComponent) IronsightsComponent->dzAiming = on;
    if (FPSPlayerComponent) FPSPlayerComponent->dzAiming = on;
}

// Outside zoom mode, aiming suspends free look and dzAimState brings it back afterwards. In zoom
// mode it is the reverse: free look is on just while aiming.
void WeaponPivot::FollowAiming(const WeaponBehavior& w, bool aimingNow) {
    if (!deadzoneZooming) {
        SetFreeAimFlags(false);
        if (aimingNow && deadzoneLooking) {
            dzAimState = true;
            deadzoneLooking = false;
        } else if (!aimingNow && dzAimState) {
            dzAimState = false;
            // Set during zoom mode; if it is still set when aiming ends, it is used up here and
            // free look stays off.
            if (dzZoomState)
                dzZoomState = false;
            else
                deadzoneLooking = true;
        }
        return;
    }
    // A narrow zoom or a block aims through the centre of the view.
    const bool on = aimingNow && !w.zoomIsBlock && w.zoomFOV > maxFreeAimFOV;
    deadzoneLooking = on;
    SetFreeAimFlags(on);
    wasDeadzoneZooming = dzZoomState = true;
}

// The neutral amounts are the turns that would undo the present offset: 10 degrees of yaw gives
// -10. These values are read before this frame's turn is applied. Despite its name,
// cameraParentYaw holds the child's pitch.
void WeaponPivot::ReadAngles() {
    rotateAmtNeutral.y = -Signed(myTransform->localEulerAngles().y);
    rotateAmtNeutral.x = -Signed(childTransform->localEulerAngles().x);
    angleDiff = Mathf::DeltaAngle(SmoothMouseLookComponent->transform()->eulerAngles().y,
                                  myTransform->eulerAngles().y);
    cameraParentYaw = Signed(childTransform->localEulerAngles().x);
}

void WeaponPivot::FreeAim(const WeaponBehavior& w, float ts) {
    SmoothMouseLook& look = *SmoothMouseLookComponent;
    // Runs once on entering free aim. The sway amount is restored because sway leading may have
    // left it at zero.
    if (init) {
        look.dzAiming = true;
        if (GunSwayComponent) {
            GunSwayComponent->swayAmount = swayAmt;
            GunSwayComponent->dzAiming = true;
        }
        init = false;
    }
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    PushViewAtEdge(w, lookX(), lookY(), ts);
    x = lookX() * horizontalSpeed;
    // Negated because pitching up is a negative angle here, while looking up is a positive input.
    y = -lookY() * verticalSpeed;
}

// Inside the box only the weapon moves; against its edge the view turns on.
void WeaponPivot::PushViewAtEdge(const WeaponBehavior& w, float lx, float ly, float ts) {
    SmoothMouseLook& look = *SmoothMouseLookComponent;
    // LimitToBox stops the weapon at the full width, so the edge is taken to begin slightly inside
    // it. The view turns only when the input pushes outwards; moving back inwards moves the weapon
    // alone.
    const float h = w.horizontalDZ - kEdgeMargin;
    if ((angleDiff < -h && lx < 0.0f) || (angleDiff > h && lx > 0.0f)) {
        const float old = look.rotationX;
        look.horizontalDelta = old;
        look.rotationX += lx * look.sensitivityAmt * ts;
        // Takes the shorter way round, so a step from 359 to 1 counts as 2 and not -358.
        look.horizontalDelta = Mathf::DeltaAngle(old, look.rotationX);
    }
    // Up is negative pitch, so the upper limit is compared with a minus sign and the lower one
    // without.
    if ((cameraParentYaw < kEdgeMargin - w.verticalDZUpper && ly > 0.0f) ||
        (cameraParentYaw > w.verticalDZLower - kEdgeMargin && ly < 0.0f))
        look.rotationY += ly * look.sensitivityAmt * ts;
}

// Returns the weapon towards rest, or in sway leading mode lets the look input push against that
// return. Here x and y carry over between frames as the current values of the smoothing.
void WeaponPivot::EaseBack(float sdt) {
    SmoothMouseLook& look = *SmoothMouseLookComponent;
    if (!init) {
        // The view takes over where the weapon pointed.
        if (aiming()) {
            // A weapon pitched 5 degrees up reads -5, so the view rises by 5. Together with the
            // yaw below, this keeps the aim on target while the weapon swings back to the centre.
            look.rotationY -= cameraParentYaw;
            look.rotationX += Signed(myTransform->localEulerAngles().y);
        }
        look.dzAiming = false;
        if (GunSwayComponent) GunSwayComponent->dzAiming = false;
        init = true;
    }
    // Takes back the shift that RotateAround leaves when the pivot is not the transform's own
    // position.
    myTransform->SetLocalPosition(
        Vector3::MoveTowards(myTransform->localPosition(), Vector3::zero, kPivotReturn * sdt));
    childTransform->SetLocalPosition(
        Vector3::MoveTowards(childTransform->localPosition(), Vector3::zero, kPivotReturn * sdt));
    const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->canRun;
    if (!swayLeadingMode || aiming() || sprinting) {
        if (!swayLeadingMode && FPSPlayerComponent) FPSPlayerComponent->raycastCrosshair = false;
        if (GunSwayComponent) GunSwayComponent->swayAmount = swayAmt;
        // The target shrinks with the remaining offset: at 4 degrees to one side it is -4 times
        // neutralSpeed, and at rest it is zero.
        x = Mathf::SmoothDampAngle(x, rotateAmtNeutral.y * neutralSpeed, velocity2.x, sdt, Mathf::Infinity,
                                   sdt);
        y = Mathf::SmoothDampAngle(y, rotateAmtNeutral.x * neutralSpeed, velocity2.y, sdt, Mathf::Infinity,
                                   sdt);
        return;
    }
    if (FPSPlayerComponent)
        FPSPlayerComponent->raycastCrosshair = swayLeadingFollowCrosshair && !thirdPerson();
    // The sway component's own movement is switched off so that it does not add to the lead.
    if (GunSwayComponent) GunSwayComponent->swayAmount = 0.0f;
    leadRoll = Mathf::SmoothDamp(leadRoll, lookX(), velocity3.x, sdt, Mathf::Infinity, sdt);
    leadPitch = Mathf::SmoothDamp(leadPitch, -lookY(), velocity3.y, sdt, Mathf::Infinity, sdt);
    const float leadX = Mathf::DeltaAngle(x, lookX() * swayAmount + rotateAmtNeutral.y * neutralSpeed);
    const float leadY = Mathf::DeltaAngle(y, rotateAmtNeutral.x * neutralSpeed - lookY() * swayAmount);
    x = Mathf::SmoothDampAngle(x, leadX, velocity2.x, sdt, Mathf::Infinity, sdt);
    y = Mathf::SmoothDampAngle(y, leadY, velocity2.y, sdt, Mathf::Infinity, sdt);
}

// Cuts the turn so that the running total stays in the box. With a limit of 10, a total of 9 and a
// turn of 3, the sum 12 is clamped to 10, so x becomes 1. The totals record what is really
// applied, so x and y must not change between here and the rotation.
void WeaponPivot::LimitToBox(const WeaponBehavior& w) {
    const float h = w.horizontalDZ;
    x = Mathf::Clamp(sumX + x, -h, h) - sumX;
    sumX += x;
    y = Mathf::Clamp(sumY + y, -w.verticalDZUpper, w.verticalDZLower) - sumY;
    sumY += y;
}

void WeaponPivot::PlayAnim() {
    Animation* anim = PivotAnimComponent.get();
    // Without the animation or this clip the call does nothing.
    AnimationState* dip = anim ? anim->GetState("WeaponPivotVert") : nullptr;
    if (!dip) return;
    const WeaponBehavior* w = WeaponBehaviorComponent.get();
    // Rewinding first makes a repeated call play the dip from its beginning.
    anim->Rewind("WeaponPivotVert");
    // Free aim in zoom mode uses its fixed, slower speed; otherwise the weapon's own value
    // applies, or 1 when there is no weapon.
    dip->SetSpeed(deadzoneZooming && deadzoneLooking ? kFreeAimDipSpeed : (w ? w->pivotBobSpeed : 1.0f));
    anim->CrossFade("WeaponPivotVert", kDipFade);
}

void WeaponPivot::HideCrosshair() {
    if (!FPSPlayerComponent) return;
    // The stored colour is changed first and then copied, so that the player's value and the
    // texture agree.
    FPSPlayerComponent->reticleColor.a = 0.0f;
    if (FPSPlayerComponent->CrosshairGuiTexture)
        FPSPlayerComponent->CrosshairGuiTexture->color = FPSPlayerComponent->reticleColor;
}

// Switching off also clears wasDeadzoneZooming, or the next free-aim key press could bring the
// mode back. Switching on clears free look, which FollowAiming turns on again once the player
// aims.
void WeaponPivot::ToggleDeadzoneZooming() {
    if (deadzoneZooming) {
        deadzoneZooming = wasDeadzoneZooming = false;
        return;
    }
    deadzoneZooming = wasDeadzoneZooming = true;
    HideCrosshair();
    deadzoneLooking = false;
}

// EaseBack reads the flag each time it runs, so a change shows as soon as the weapon is not in
// free aim.
void WeaponPivot::ToggleSwayLeadingMode() {
    swayLeadingMode = !swayLeadingMode;
}


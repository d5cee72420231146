/*
 * Gives a pooled shell its spin and lifetime, plays one landing sound and returns the shell when
 * its time is up. WeaponBehaviorComponent has to be set before InitializeShell is called, and
 * RigidbodyComponent too if the shell is to spin. Since the same object is used again, that call
 * renews the timer, the sound flag and the motion; Update and OnCollisionEnter then work from
 * those values.
 */
#include "game/weapons/ShellEjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ShellEjection, Behaviour) {
    FIELDS(FPSPlayerComponent, FPSWalkerComponent, PlayerWeaponsComponent, myTransform,
           WeaponBehaviorComponent, RigidbodyComponent, playerObj, dzAiming, PlayerRigidbodyComponent, gunObj,
           RBPoolIndex, shellSounds, soundState, shellRotateUp, shellRotateSide, rotateAmt, shellDuration,
           startTime, shellRemovalTime);
}

namespace {

constexpr float kMaxSpin = 100.0f;
constexpr float kRotateAmt = 0.1f;
constexpr float kSideSpinMin = 0.1f;
constexpr float kSideSpinMax = 0.175f;
constexpr float kUpSpinFactor = 6.0f;  // the up spin lies between 4 and 6 times rotateAmt
// This is 4 times kRotateAmt written out, 0.4, while the upper end is computed as 0.1 * 6 = 0.6.
// Changing kRotateAmt therefore moves the upper end alone.
constexpr float kUpSpinLow = 0.4f;
constexpr float kSpatial = 1.0f;

}  // namespace

void ShellEjection::InitializeShell() {
    if (Camera* cam = Camera::main())
        if (auto* control = cam->gameObject()->GetComponent<CameraControl>())
            FPSPlayerComponent = control->FPSPlayerComponent;
    if (FPSPlayerComponent) {
        PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
        FPSWalkerComponent = FPSPlayerComponent->FPSWalkerComponent;
    }
    myTransform = transform();
    soundState = true;
    // Without a weapon there are no spin values and no pool index. Update passes over such a shell
    // as well, so it is not removed here.
    if (!WeaponBehaviorComponent) {
        Debug::LogWarning("ShellEjection: a shell was ejected without its weapon; it is left as it is");
        return;
    }
    shellRotateUp = WeaponBehaviorComponent->shellRotateUp;
    shellRotateSide = WeaponBehaviorComponent->shellRotateSide;
    shellDuration = kShellLife;
    startTime = Time::time();
    // A shell ejected at 10 s is due at 10.75 s and goes at the first update after that.
    shellRemovalTime = startTime + shellDuration;
    // The timer is already set at this point, so a shell without a body still goes back on time.
    if (!RigidbodyComponent) return;
    Rigidbody& body = *RigidbodyComponent;
    body.maxAngularVelocity = kMaxSpin;
    // About half the shells tumble the other way. The value was copied afresh from the weapon
    // above, so the sign does not carry over between ejections.
    if (Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
    // Impulses add to the motion a body already has, so what is left of the previous flight is
    // cleared before the new torques.
    body.SetVelocity(Vector3::zero);
    body.SetAngularVelocity(Vector3::zero);
    rotateAmt = kRotateAmt;
    body.AddRelativeTorque(Vector3::up * (Random::Range(kSideSpinMin, kSideSpinMax) * shellRotateSide),
                           ForceMode::Impulse);
    body.AddRelativeTorque(
        Vector3::right * (Random::Range(kUpSpinLow, rotateAmt * kUpSpinFactor) * shellRotateUp),
        ForceMode::Impulse);
}

void ShellEjection::Update() {
    if (!WeaponBehaviorComponent || Time::time() <= shellRemovalTime) return;
    // The pool index comes from the weapon, not from the shell's own RBPoolIndex. With no pool to
    // return to, the shell is just switched off.
    if (KelObjectPool* pool = KelObjectPool::instance.get())
        pool->RecyclePooledObj(WeaponBehaviorComponent->shellRBPoolIndex, gameObject());
    else
        gameObject()->SetActive(false);
}

void ShellEjection::OnCollisionEnter(const Collision& /*collision*/) {
    if (!soundState) return;
    // Cleared before the list is checked, so the first contact uses up the sound even when there
    // is no clip to play.
    soundState = false;
    if (shellSounds.empty()) return;
    // The upper bound has to be exclusive: with three clips, Range(0, 3) must give 0, 1 or 2. The
    // empty list was ruled out above, as it has no valid index.
    const Ref<AudioClip>& clip = shellSounds[Random::Range(0, static_cast<int>(shellSounds.size()))];
    PlayAudioAtPos::PlayClipAt(clip.get(), transform()->position(), kLandingVolume, kSpatial);
}

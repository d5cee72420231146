/*
 * Lets the player carry a loose body on a spring joint. Update tests the conditions for a pick-up,
 * TryPickUp casts a ray and hooks the body to a reusable dragger, and the DragObject routine then
 * moves that dragger once per pass until a condition ends the carry. The joint's connectedBody is
 * the shared state: while it is set a body is held, and DropObject clears it after restoring the
 * damping. pressButtonUpState on the player keeps one press from starting a second carry.
 */
#include "game/player/DragRigidbody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(DragRigidbody, Behaviour) {
    FIELDS(FPSWalkerComponent, IronsightsComponent, FPSPlayerComponent, InputComponent, spring, damper, drag,
           angularDrag, distance, reachDistance, reachDistanceAmt, throwForce, attachToCenterOfMass,
           springJoint, oldDrag, oldAngularDrag, dragState, dragDirRayCast, dragDirRay, dropOnPlayerCollision,
           layersToDrag, mainCamTransform);
    METHODS(DropObject);
}

namespace {
constexpr float kUseGate = 0.3f;        // seconds after a use press or release before a carry can start
constexpr float kSpentRelease = -8.0f;  // a missed pick-up spends the press
constexpr float kTrailFactor = 1.4f;    // a body farther than this × the reach is left behind
constexpr float kLightMass = 1.0f;
constexpr float kLightThrowMass = 0.5f;
constexpr float kPitchLow = 0.75f;
}  // namespace

float DragRigidbody::CorrectedReach(float reach, float heightMod, float capsuleHeight) {
    // The share of the capsule left after the height change: with 0.5 of 2.0 it is 0.75, and a
    // reach of 2.5 becomes 3.33. A share of zero or less falls back to the plain reach.
    const float share = capsuleHeight > 0.0f ? 1.0f - heightMod / capsuleHeight : 0.0f;
    return share > 0.0f ? reach / share : reach;
}

float DragRigidbody::ThrowImpulse(float force, float mass) {
    // An impulse of force × mass gives bodies from mass 1 up the same speed, equal to the force.
    // At mass 0.2 the impulse is 7 × 0.5 = 3.5, which gives 17.5.
    return force * (mass < kLightMass ? kLightThrowMass : mass);
}

void DragRigidbody::Start() {
    FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
    FPSPlayerComponent = GetComponent<FPSPlayer>();
    InputComponent = GetComponent<InputControl>();
    if (Camera* main = Camera::main()) mainCamTransform = main->transform();
    float capsuleHeight = 0.0f;
    float heightMod = 0.0f;
    if (FPSRigidBodyWalker* w = FPSWalkerComponent.get()) {
        heightMod = w->playerHeightMod;
        // The walker's own capsule comes first, then one on this object. With neither, the height
        // stays 0, which selects the plain reach and the warning.
        CapsuleCollider* c = w->capsule ? w->capsule.get() : GetComponent<CapsuleCollider>();
        if (c) capsuleHeight = c->height;
    }
    reachDistanceAmt = CorrectedReach(reachDistance, heightMod, capsuleHeight);
    if (capsuleHeight <= 0.0f || heightMod >= capsuleHeight)
        Debug::LogWarning(
            "DragRigidbody on '" + gameObject()->name() +
            "': the player's height change is not below its capsule height; the plain reach is used");
}

float DragRigidbody::now() const {
    return Time::time();
}

CameraControl* DragRigidbody::cameraControl() const {
    return mainCamTransform ? mainCamTransform->GetComponent<CameraControl>() : nullptr;
}

float DragRigidbody::holdRange() const {
    CameraControl* control = cameraControl();
    // Both the pick-up ray and the trailing distance are measured from the camera, so both use
    // this sum.
    return reachDistanceAmt + (control ? control->zoomDistance : 0.0f);
}

Vector3 DragRigidbody::AimDirection() const {
    CameraControl* control = cameraControl();
    const bool thirdPerson = control && control->thirdPersonActive;
    WeaponBehavior* weapon = FPSPlayerComponent ? FPSPlayerComponent->WeaponBehaviorComponent.get() : nullptr;
    // A zero look direction counts as not set and falls through to the camera's forward.
    if (!thirdPerson && weapon && weapon->weaponLookDirection.sqrMagnitude() > 0.0f)
        return weapon->weaponLookDirection;
    return mainCamTransform ? mainCamTransform->forward().normalized() : Vector3::forward;
}

bool DragRigidbody::CanPickUp() const {
    const FPSPlayer* p = FPSPlayerComponent.get();
    const InputControl* in = InputComponent.get();
    if (!p || !in || !mainCamTransform) return false;
    // Starting needs at least 1 hit point, while a running carry goes on above 0: at 0.5 a held
    // body stays held but a new one cannot be picked up.
    return in->useHold && now() >= p->usePressTime + kUseGate && now() >= p->useReleaseTime + kUseGate &&
           !dragState && !p->pressButtonUpState && !p->zoomed && p->hitPoints >= 1.0f;
}

void DragRigidbody::Update() {
    if (CanPickUp()) TryPickUp();
}

void DragRigidbody::TryPickUp() {
    dragDirRayCast = AimDirection();
    RaycastHit hit;
    if (!Physics::Raycast(mainCamTransform->position(), dragDirRayCast, hit, holdRange(),
                          layersToDrag.value)) {
        // Makes CanPickUp fail from the next frame on, so holding the control does not cast a ray
        // each frame.
        FPSPlayerComponent->pressButtonUpState = true;
        FPSPlayerComponent->useReleaseTime = kSpentRelease;
        return;
    }
    Rigidbody* body = hit.rigidbody();
    // A hit on something fixed leaves the press unspent, so the ray is cast again while use stays
    // held.
    if (!body || body->isKinematic) return;
    // The dragger is made once and reused by later carries.
    if (!springJoint) {
        GameObject* dragger = GameObject::Create("Rigidbody dragger");
        dragger->AddComponent<Rigidbody>()->isKinematic = true;
        springJoint = dragger->AddComponent<SpringJoint>();
    }
    Transform* dragger = springJoint->transform();
    // Placed before the anchor is worked out, since the anchor is expressed in the dragger's local
    // space.
    dragger->SetPosition(hit.point);
    springJoint->anchor =
        attachToCenterOfMass ? dragger->InverseTransformPoint(body->worldCenterOfMass()) : Vector3::zero;
    springJoint->spring = spring;
    springJoint->damper = damper;
    springJoint->maxDistance = distance;
    // Must be set before the routine starts, because DragObject takes its body from the joint.
    springJoint->connectedBody = body;
    StartRoutine(DragObject(hit.distance));
}

Routine DragRigidbody::DragObject(float dist) {
    Ref<Rigidbody> body = springJoint->connectedBody;
    // Saved before the carry values overwrite them; DropObject writes them back.
    oldDrag = body->drag;
    oldAngularDrag = body->angularDrag;
    dragState = true;
    if (!body->useGravity) {
        AudioSource* sound = body->GetComponent<AudioSource>();
        if (sound && sound->enabled()) {
            // The pitch follows the time scale: at half speed it lies between 0.375 and 0.5.
            sound->pitch = Random::Range(kPitchLow * Time::timeScale(), Time::timeScale());
            sound->Play();
        }
        // Not undone by DropObject, so a body that was floating falls once it is released.
        body->useGravity = true;
    }
    body->drag = drag;
    body->angularDrag = angularDrag;
    for (;;) {
        const FPSPlayer* p = FPSPlayerComponent.get();
        // An emptied connectedBody also ends the loop, so a call to DropObject from elsewhere
        // stops the carry on the next pass.
        const InputControl* in = InputComponent.get();
        // The same gate as the pick-up (not a strict one), so a carry cannot end in the frame it starts.
        if (!p || !in || !in->useHold || now() < p->usePressTime + kUseGate || !springJoint->connectedBody ||
            p->zoomed || !(p->hitPoints > 0.0f))
            break;
        dragDirRay = AimDirection();
        // Keeps the distance at which the body was grabbed, so turning the view swings it around
        // the camera.
        springJoint->transform()->SetPosition(mainCamTransform->position() + dragDirRay * dist);
        if (in->firePress) {
            Rigidbody* held = springJoint->connectedBody.get();
            held->AddForceAtPosition(dragDirRay * ThrowImpulse(throwForce, held->mass),
                                     springJoint->transform()->position(), ForceMode::Impulse);
            if (WeaponBehavior* weapon = p->WeaponBehaviorComponent.get()) weapon->shootStartTime = now();
            break;
        }
        const float away = Vector3::Distance(body->transform()->position(), mainCamTransform->position());
        // With a range of 2.5 the body is dropped at 3.5 or more.
        if (away >= holdRange() * kTrailFactor) break;
        if (FPSWalkerComponent) FPSWalkerComponent->holdingObject = true;
        co_await nullptr;
    }
    EndCarry();
}

void DragRigidbody::EndCarry() {
    // If the body is already gone or released there is no damping to restore, and only the
    // walker's state is reset.
    if (springJoint && springJoint->connectedBody) {
        DropObject();
    } else if (FPSWalkerComponent) {
        FPSWalkerComponent->holdingObject = false;
        FPSWalkerComponent->dropTime = now();
    }
    dragState = false;
    // Use is often still held at this point, after a throw for instance; without this flag
    // CanPickUp could grab the body again at once.
    if (FPSPlayerComponent) FPSPlayerComponent->pressButtonUpState = true;
}

void DragRigidbody::DropObject() {
    if (FPSWalkerComponent) {
        FPSWalkerComponent->holdingObject = false;
        FPSWalkerComponent->dropTime = now();
    }
    if (springJoint) {
        if (Rigidbody* body = springJoint->connectedBody.get()) {
            body->drag = oldDrag;
            body->angularDrag = oldAngularDrag;
        }
        // Cleared last, because the saved damping is written through this reference.
        springJoint->connectedBody = nullptr;
    }
    dragState = false;
}

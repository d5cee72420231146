/*
 * Drives a trailer's wheels and places their visible tyres. Start finds the pulling car and
 * prepares the rigid body, each physics step passes the car's gas input to the wheel colliders as
 * torque, and each frame sets the visible wheels on the ground below them and turns them at the
 * collider's speed. Wheel, collider and angle are matched by index, so their lists must keep the
 * same order.
 */
#include "game/cars/VCXTruckTrailer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXTruckTrailer, Behaviour) {
    FIELDS(carController, centerOfMass, wheelTransforms, wheelColliders, rotationValues);
}

namespace {

constexpr float kDegreesPerRpmSecond = 6.0f;  // revolutions per minute into degrees per second

}  // namespace

void VCXTruckTrailer::Start() {
    // The pulling car: the nearest car model above the trailer, which need not be the hierarchy's root.
    carController = GetComponentInParent<VCXCarControllerV2>();
    // PlaceWheel indexes this list without a check, so it needs one angle per collider before the
    // first Update.
    rotationValues.assign(wheelColliders.size(), 0.0f);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->interpolation = RigidbodyInterpolation::None;
        body->interpolation = RigidbodyInterpolation::Interpolate;
        // At scale 2, a marker 0.5 below the origin puts the centre of mass 1 below it.
        if (centerOfMass)
            body->SetCenterOfMass(Vector3::Scale(centerOfMass->localPosition(), transform()->localScale()));
    }
}

void VCXTruckTrailer::Update() {
    for (size_t i = 0; i < wheelColliders.size(); ++i) PlaceWheel(i);
}

void VCXTruckTrailer::FixedUpdate() {
    if (!carController) return;
    for (const Ref<WheelCollider>& w : wheelColliders)
        if (w) w->motorTorque = carController->gasInput;
}

void VCXTruckTrailer::PlaceWheel(size_t i) {
    WheelCollider* collider = wheelColliders[i].get();
    Transform* wheel = i < wheelTransforms.size() ? wheelTransforms[i].get() : nullptr;
    if (!collider || !wheel) return;
    Transform* mount = collider->transform();
    const float scaleY = transform()->localScale().y;
    const Vector3 centre = mount->TransformPoint(collider->center);
    const Vector3 down = -mount->up();
    // The trailer and its pulling car are not ground.
    const Transform* rig = carController ? carController->transform() : transform();
    RaycastHit hit;
    bool grounded = false;
    // The ray reaches as far as the tyre's lowest point at full travel: 0.2 of suspension and a
    // 0.5 radius at scale 1 give 0.7.
    for (const RaycastHit& h :
         Physics::RaycastAll(centre, down, (collider->suspensionDistance + collider->radius) * scaleY)) {
        if (h.collider->isTrigger || h.collider->transform()->IsChildOf(rig)) continue;
        hit = h;
        grounded = true;
        break;
    }
    // On the ground the wheel's centre sits one radius above the hit; in the air it hangs at full
    // suspension travel.
    wheel->SetPosition(grounded ? hit.point + mount->up() * (collider->radius * scaleY)
                                : centre - mount->up() * (collider->suspensionDistance * scaleY));
    const Quaternion turn = mount->rotation();
    wheel->SetRotation(turn * Quaternion::Euler(rotationValues[i], 0.0f, turn.z));
    // At 60 rpm this adds 360 degrees a second, or 7.2 in a 0.02 s frame, and shows from the next
    // frame on.
    rotationValues[i] += collider->rpm() * kDegreesPerRpmSecond * Time::deltaTime();
}

/*
 * Feeds the skid-mark mesh from a single wheel. Start gathers the wheel, its car, the car's body
 * and the scene's skid-mark object; each physics step then reads the ground contact, tests the
 * slips and the car's speed, and lays one section of a strip. The index returned for a section is
 * passed in with the next one, which joins them, while -1 begins a new strip.
 */
#include "game/cars/VCXWheelCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelHit.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXSkidmarks.h"

REGISTER_COMPONENT(VCXWheelCollider, Behaviour) {
    FIELDS(carController, carRigid, startSlipValue, skidmarks, lastSkidmark, wheelCollider,
           wheelSlipAmountSideways, wheelSlipAmountForward, grassPhysicsMaterial, sandPhysicsMaterial,
           forwardFrictionCurve, sidewaysFrictionCurve, defForwardStiffness, defSidewaysStiffness);
}

namespace {

constexpr float kForwardSkidSlip = 0.5f;
constexpr float kMinSkidSpeed = 1.0f;  // metres per second
constexpr float kLeadSteps = 2.0f;     // the mark is laid this many steps ahead, under the moving tyre
// The two weights add up: a sideways slip of 0.4 and a forward slip of 1 give 0.2 + 0.4 = 0.6.
constexpr float kSidewaysIntensity = 0.5f;
constexpr float kForwardIntensityDivisor = 2.5f;

}  // namespace

void VCXWheelCollider::Start() {
    wheelCollider = GetComponent<WheelCollider>();
    // The nearest car model above the wheel: the city keeps its cars under a common parent, so the
    // hierarchy's root is not always the car.
    carController = GetComponentInParent<VCXCarControllerV2>();
    if (carController) carRigid = carController->GetComponent<Rigidbody>();
    skidmarks = FindObjectOfType<VCXSkidmarks>();
    // The wheel works on without marks, since FixedUpdate returns early; logging here rather than
    // there keeps it to one line per wheel.
    if (!skidmarks)
        Debug::Log("No skidmarks object found. Skidmarks will not be drawn. (wheel \"" +
                   gameObject()->name() + "\")");
    grassPhysicsMaterial = Resources::Load<PhysicMaterial>("VCXGrassPhysics");
    sandPhysicsMaterial = Resources::Load<PhysicMaterial>("VCXSandPhysics");
    if (!wheelCollider) return;
    forwardFrictionCurve = wheelCollider->forwardFriction;
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction;
    defForwardStiffness = forwardFrictionCurve.stiffness;
    defSidewaysStiffness = sidewaysFrictionCurve.stiffness;
}

void VCXWheelCollider::FixedUpdate() {
    // A car that is not under control lays no marks, even when something pushes it.
    if (!carController || !carController->canControl || !skidmarks || !wheelCollider || !carRigid) return;
    WheelHit hit;
    const bool grounded = wheelCollider->GetGroundHit(hit);
    // The slips are signed; a skid to either side must mark alike, so both the test and the mark's
    // strength use their sizes.
    wheelSlipAmountSideways = std::abs(hit.sidewaysSlip);
    wheelSlipAmountForward = std::abs(hit.forwardSlip);
    const float carSpeed = carRigid->velocity().magnitude();
    if (grounded && Skids(wheelSlipAmountForward, wheelSlipAmountSideways, startSlipValue, carSpeed)) {
        // At 20 m/s and a 0.02 s step the mark is laid 0.8 m ahead of the contact point.
        const Vector3 ahead = carRigid->velocity() * (kLeadSteps * Time::deltaTime());
        lastSkidmark = skidmarks->AddSkidMark(hit.point + ahead, hit.normal,
                                              MarkIntensity(wheelSlipAmountForward, wheelSlipAmountSideways),
                                              lastSkidmark);
    } else {
        // Losing the ground or the skid ends the strip, so the next mark is not joined to it
        // across the gap.
        lastSkidmark = -1;
    }
}

bool VCXWheelCollider::Skids(float forwardSlip, float sidewaysSlip, float startSlip, float carSpeed) {
    // Both limits are strict: a forward slip of exactly 0.5 does not count as a skid.
    const bool slipping = std::abs(forwardSlip) > kForwardSkidSlip || std::abs(sidewaysSlip) > startSlip;
    // The speed test keeps wheels that spin on an almost still car from piling up marks in one
    // place.
    return slipping && carSpeed > kMinSkidSpeed;
}

float VCXWheelCollider::MarkIntensity(float forwardSlip, float sidewaysSlip) {
    return std::abs(sidewaysSlip) * kSidewaysIntensity + std::abs(forwardSlip) / kForwardIntensityDivisor;
}

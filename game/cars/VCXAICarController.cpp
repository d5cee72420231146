/*
 * Drives a car by computer, writing gas, steering and brake into its VCXCarControllerV2 during the
 * physics step. Navigation combines a navigation agent's wish with an obstacle correction,
 * FixedRaycasts measures that correction, ApplyTorques hands the result to the model and Resetting
 * backs a stuck car out. Since the rays run after Navigation, their correction reaches the
 * steering one step later. Trigger events only store the brake zone's limit for Navigation to
 * read.
 */
#include "game/cars/VCXAICarController.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Debug.h"
#include "game/cars/VCXAIBrakeZone.h"
#include "game/cars/VCXAIWaypointsContainer.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXAICarController, Behaviour) {
    FIELDS(carController, rigid, waypointsContainer, currentWaypoint, obstacleLayers, wideRayLength,
           tightRayLength, sideRayLength, newInputSteer, raycasting, resetTime, steerInput, motorInput,
           brakeInput, limitSpeed, maximumSpeed, smoothedSteer, maximumSpeedInBrakeZone, inBrakeZone, lap,
           totalWaypointPassed, nextWaypointPassRadius, ignoreWaypointNow, navigator, navigatorObject);
    METHODS(Navigation, FixedRaycasts, ApplyTorques, Resetting);
}

namespace {

constexpr float kNavigatorRadius = 1.0f;
// At speed 1 the agent's sideways wish stays within -1 to 1, a scale the steering gain relies on.
constexpr float kNavigatorSpeed = 1.0f;
constexpr float kNavigatorHeight = 1.0f;
constexpr int kNavigatorPriority = 99;
constexpr float kNavSteerGain = 1.5f;
constexpr float kCorneringBrakeSpeed = 25.0f;  // from here on, steering hard also brakes a little
constexpr float kCorneringBrake = 0.25f;
constexpr float kFullGasBelow = 10.0f;
constexpr float kMinCorneringGas = 0.5f;
constexpr float kAvoidanceGasCut = 0.5f;
constexpr float kAvoidanceOverride = 0.5f;  // obstacle steer above this ignores the waypoint
constexpr float kSteerSmoothing = 15.0f;
constexpr float kSpeedLimitSlope = 10.0f;  // gas fades from 90 % of the limit to none at the limit
constexpr float kStuckSpeed = 15.0f;
constexpr float kStuckForward = 1.0f;  // metres per second forward
constexpr float kReverseAfter = 4.0f;
constexpr float kDriveAgainAfter = 6.0f;
constexpr float kFreeSpeed = 25.0f;

// The length is a pointer to a member, so the table can be constant while each car uses its own
// ray lengths. Weight has the opposite sign to angle: an obstacle on the right steers left.
struct ObstacleRaySpec {
    float angle;  // degrees, positive to the car's right
    int VCXAICarController::*length;
    float weight;
};
constexpr ObstacleRaySpec kRays[] = {
    {25.0f, &VCXAICarController::wideRayLength, -0.5f}, {-25.0f, &VCXAICarController::wideRayLength, 0.5f},
    {7.0f, &VCXAICarController::tightRayLength, -1.0f}, {-7.0f, &VCXAICarController::tightRayLength, 1.0f},
    {90.0f, &VCXAICarController::sideRayLength, -1.0f}, {-90.0f, &VCXAICarController::sideRayLength, 1.0f},
};

// lerp(a, b, over / by) with the factor clamped to 0..1. A zone speed of 0 means stop there: the far end
// (no gas, full brake) at once instead of a division by zero.
float LerpBy(float a, float b, float over, float by) {
    if (by <= 0.0f) return over >= 0.0f ? b : a;
    return Mathf::Lerp(a, b, Mathf::Clamp01(over / by));
}

}  // namespace

// ---- hooks ----

void VCXAICarController::Awake() {
    if (auto* model = GetComponent<VCXCarControllerV2>()) {
        model->AIController = true;
        model->canEngineStall = false;
        model->autoReverse = true;
    }
}

void VCXAICarController::Start() {
    carController = GetComponent<VCXCarControllerV2>();
    rigid = GetComponent<Rigidbody>();
    waypointsContainer = FindObjectOfType<VCXAIWaypointsContainer>();
    // Only warns: FixedUpdate tests the same two pointers and does nothing without them.
    if (!carController || !rigid)
        Debug::LogWarning("VCXAICarController on \"" + gameObject()->name() +
                          "\": the car needs a VCXCarControllerV2 and a Rigidbody; it will not be driven");
    GameObject* nav = GameObject::Create("Navigator");
    nav->transform()->SetParent(transform(), false);
    nav->transform()->SetLocalPosition(Vector3::zero);
    auto* agent = nav->AddComponent<NavMeshAgent>();
    agent->radius = kNavigatorRadius;
    agent->speed = kNavigatorSpeed;
    agent->height = kNavigatorHeight;
    agent->avoidancePriority = kNavigatorPriority;
    navigatorObject = nav;
    navigator = agent;
}

// Puts the navigator back at the middle of the front axle, so the agent's own movement cannot
// carry it away from the car.
void VCXAICarController::Update() {
    if (!navigatorObject || !carController || !carController->FrontLeftWheelCollider) return;
    const Vector3 axle = carController->FrontLeftWheelCollider->transform()->localPosition();
    navigatorObject->transform()->SetLocalPosition(Vector3(0.0f, axle.y, axle.z));
}

void VCXAICarController::FixedUpdate() {
    if (!carController || !rigid || !carController->canControl) return;
    Navigation();
    FixedRaycasts();
    ApplyTorques();
    Resetting();
}

void VCXAICarController::OnTriggerEnter(Collider& other) {
    auto* zone = other.gameObject()->GetComponent<VCXAIBrakeZone>();
    if (!zone) return;
    inBrakeZone = true;
    maximumSpeedInBrakeZone = zone->targetSpeed;
}

void VCXAICarController::OnTriggerExit(Collider& other) {
    if (!other.gameObject()->GetComponent<VCXAIBrakeZone>()) return;
    inBrakeZone = false;
    maximumSpeedInBrakeZone = 0.0f;
}

// ---- the physics step ----

bool VCXAICarController::HasWaypoints() {
    if (!waypointsContainer) {
        Debug::LogError("Waypoints Container Couldn't Found!");
        return false;
    }
    if (waypointsContainer->waypoints.empty()) {
        Debug::LogError("Waypoints Container Doesn't Have Any Waypoints!");
        return false;
    }
    return true;
}

void VCXAICarController::Navigation() {
    // Leaving early keeps the last steer, gas and brake values, which ApplyTorques still sends on.
    if (!HasWaypoints()) return;
    // The index is a registered field and may hold a value that does not fit the track: 12 with
    // five waypoints becomes 4, which keeps the lookup in range.
    currentWaypoint =
        Mathf::Clamp(currentWaypoint, 0, static_cast<int>(waypointsContainer->waypoints.size()) - 1);
    Transform* w = waypointsContainer->waypoints[static_cast<size_t>(currentWaypoint)].get();
    if (!w) return;
    const Vector3 target = w->position();
    // The target is taken at the car's own height, so a waypoint above or below the car does not
    // count as further away.
    const Vector3 rel =
        transform()->InverseTransformPoint(Vector3(target.x, transform()->position().y, target.z));
    float navSteer = 0.0f;
    if (navigator && navigator->isActiveAndEnabled()) {
        // Read before the destination is set, so the wish belongs to the path asked for earlier. A
        // sideways wish of 0.4 gives 0.6 steer, and from about 0.67 it is full lock.
        const Vector3 wish = transform()->InverseTransformDirection(navigator->desiredVelocity());
        navSteer = Mathf::Clamp(kNavSteerGain * wish.x, -1.0f, 1.0f);
        navigator->SetDestination(target);
    }
    const float speed = carController->speed;
    // Steering swings the car the other way in reverse, so the sign flips: a wish of 0.4 and a
    // correction of 0.2 give 0.6 going forward and -0.6 going back.
    if (carController->reversing)
        steerInput = Mathf::Clamp(-navSteer - newInputSteer, -1.0f, 1.0f);
    else
        steerInput = Mathf::Clamp((ignoreWaypointNow ? 0.0f : navSteer) + newInputSteer, -1.0f, 1.0f);
    // With a zone limit of 50, a speed of 60 brakes by 10 / 50 = 0.2 and 100 brakes fully. Outside
    // zones, a speed of 30 with 0.8 steer gives 0.25 * 0.8 = 0.2.
    if (inBrakeZone)
        brakeInput = LerpBy(0.0f, 1.0f, speed - maximumSpeedInBrakeZone, maximumSpeedInBrakeZone);
    else
        brakeInput = speed >= kCorneringBrakeSpeed ? kCorneringBrake * std::abs(steerInput) : 0.0f;
    // The gear change is tested first, so it cuts the gas even inside a zone. In the last case,
    // 0.7 steer and a 0.4 correction give 0.5 - 0.2 = 0.3: the floor of 0.5 applies before the
    // avoidance cut.
    if (carController->changingGear)
        motorInput = 0.0f;
    else if (inBrakeZone)
        motorInput = LerpBy(1.0f, 0.0f, speed, maximumSpeedInBrakeZone);
    else if (speed < kFullGasBelow)
        motorInput = 1.0f;
    else
        motorInput = Mathf::Clamp(1.0f - std::abs(navSteer), kMinCorneringGas, 1.0f) -
                     kAvoidanceGasCut * std::abs(newInputSteer);
    // Passing the last point wraps to the first and counts a lap.
    if (rel.magnitude() < static_cast<float>(nextWaypointPassRadius)) {
        ++currentWaypoint;
        ++totalWaypointPassed;
        if (currentWaypoint >= static_cast<int>(waypointsContainer->waypoints.size())) {
            currentWaypoint = 0;
            ++lap;
        }
    }
}

void VCXAICarController::FixedRaycasts() {
    // Measured from where the car is in the world: its local position would be wrong under a parent.
    const Vector3 at = transform()->position();
    const float y = carController->FrontLeftWheelCollider
                        ? carController->FrontLeftWheelCollider->transform()->position().y
                        : at.y;
    const Vector3 origin(at.x, y, at.z);
    float sum = 0.0f;
    bool any = false;
    // Unlike ||, |= still calls ObstacleRay after a hit, so each ray can add its share to the sum.
    for (const ObstacleRaySpec& ray : kRays)
        any |= ObstacleRay(origin, ray.angle, static_cast<float>(this->*ray.length), ray.weight, sum);
    raycasting = any;
    newInputSteer = any ? sum : 0.0f;
    ignoreWaypointNow = raycasting && std::abs(sum) > kAvoidanceOverride;
}

bool VCXAICarController::ObstacleRay(const Vector3& origin, float angle, float length, float weight,
                                     float& sum) const {
    // A length of 0 switches the ray off and keeps the division below away from zero.
    if (length <= 0.0f) return false;
    const Vector3 dir = Quaternion::AngleAxis(angle, transform()->up()) * transform()->forward();
    // The car's own colliders do not count; other cars under the same parent as this one do.
    for (const RaycastHit& hit : Physics::RaycastAll(origin, dir, length, obstacleLayers)) {
        if (!hit.collider || hit.collider->isTrigger || hit.collider->transform()->IsChildOf(transform()))
            continue;
        // Nearer hits count more: with weight -1 and length 20, a hit at 5 adds -0.75, enough to
        // override the waypoint by itself, while one at 10 adds -0.5 and is not. The first hit
        // that passes the filter ends the search.
        sum += weight * (1.0f - hit.distance / length);
        return true;
    }
    return false;
}

void VCXAICarController::ApplyTorques() {
    VCXCarControllerV2& car = *carController;
    float gas = car.reversing ? 0.0f : motorInput;
    // With a limit of 100, a speed of 95 leaves 10 * 0.05 = 0.5 of the gas. Requiring a positive
    // maximum avoids a division by zero.
    if (limitSpeed && !car.reversing && maximumSpeed > 0.0f)
        gas *= Mathf::Clamp01(Mathf::Lerp(kSpeedLimitSlope, 0.0f, car.speed / maximumSpeed));
    car.gasInput = gas;
    // Smoothing closes part of the remaining gap: 15 * 0.02 = 0.3 of it in a 0.02 second step.
    car.steerInput = smoothedSteer
                         ? Mathf::Lerp(car.steerInput, steerInput, kSteerSmoothing * Time::deltaTime())
                         : steerInput;
    // In reverse the drive demand moves to the brake while the gas is zero; Awake has switched on
    // autoReverse in the model.
    car.brakeInput = car.reversing ? motorInput : brakeInput;
    // The model's pedal brake raises the handbrake for its own driver, whose input clears it again;
    // nobody clears it for a computer driver, which would drag its rear wheels for good.
    car.handbrakeInput = 0.0f;
}

void VCXAICarController::Resetting() {
    VCXCarControllerV2& car = *carController;
    const float forward = transform()->InverseTransformDirection(rigid->velocity()).z;
    // Time adds up while the car is slow and barely moving forward, which includes backing up.
    // Reverse starts at 4 seconds and ends at 6, or earlier if the car reaches a speed of 25.
    // Creeping forward pauses the timer without clearing it.
    if (car.speed <= kStuckSpeed && forward < kStuckForward) resetTime += Time::deltaTime();
    if (resetTime >= kReverseAfter) car.reversing = true;
    if (resetTime >= kDriveAgainAfter || car.speed >= kFreeSpeed) {
        car.reversing = false;
        resetTime = 0.0f;
    }
}

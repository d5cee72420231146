/*
 * Drives a car towards its current target by working out steering and throttle in each physics
 * step. FixedUpdate takes one of three paths: hold the handbrake without a target, reverse after
 * being stuck, or drive on, guided by a navigation agent or by probes for walls, cars and
 * obstacles. The probes do not steer; they leave an avoid window, a path offset and speed limits,
 * which later steps turn into a shifted target and a lower speed. Update applies the chosen
 * difficulty to the car's torque and speed multipliers. Most waits are timers that count down and
 * may run below zero.
 */
#include "game/framework/vehicles/CarAIControl.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/GameConfiguration.h"
#include "game/framework/vehicles/InvissibleObjectForAI.h"
#include "game/framework/vehicles/SpecificAIWall.h"
#include "game/framework/vehicles/WayPoint.h"
#include "game/framework/vehicles/WayPointDetector.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_ENUM(CarAIControl::BrakeConditionType, "NeverBrake", "TargetDirectionDifference", "TargetDistance");
REGISTER_COMPONENT(CarAIControl, Behaviour) {
    FIELDS(advancedAIEnabled, closedCircuitsAI, lastPosition, timeInTheSamePosition,
           counterToGoBackBecauseWeWasFreezed, timeInSpecialAvoid, aminorate, timeBetweenFrontalDecisions,
           timeSinceLastForceAvoid, frontalShape, rightShape, leftShape, targetShape,
           timeBetweenLateralDecisions, timeBetweenTryintToHitAnObstacle, usingNavMeshAllowed,
           counterUsingNavMesh, goForAgent, agent, agressivityFactor, insanityFactor, debug, debugShapes,
           CautiousSpeedFactor, CautiousMaxAngle, CautiousMaxDistance, CautiousAngularVelocityFactor,
           SteerSensitivity, AccelSensitivity, BrakeSensitivity, LateralWanderDistance, LateralWanderSpeed,
           AccelWanderAmount, AccelWanderSpeed, BrakeCondition, Driving, StopWhenTargetReached,
           ReachTargetThreshold, specialTargetAngleFix, RandomPerlin, carController, AvoidOtherCarTime,
           AvoidOtherCarSlowdown, AvoidPathOffset, Rigidbody);
}

namespace {

constexpr float kRandomPerlinRange = 100.0f;
// Moving less than this in a step counts as standing still.
constexpr float kStuckDistance = 0.01f;
constexpr float kStuckTime = 2.0f;
constexpr float kReverseTime = 2.0f;
constexpr float kAgentGuidanceTime = 4.0f;
constexpr float kAgentSpeed = 4.0f;
// Below this share of the top speed the nose, not the velocity, gives the heading.
constexpr float kHeadingFromVelocityShare = 0.1f;
constexpr float kProbeRadius = 2.0f;
constexpr float kSideSweep = 2.0f;
constexpr float kCircuitFrontReach = 4.0f;
constexpr float kCircuitCarSweep = 6.0f;
constexpr float kFrontSweep = 20.0f;
constexpr float kOpenRoadFrontReach = 2.0f;
constexpr float kFollowLimiterShare = 0.8f;
constexpr float kAvoidChance = 9.0f;
constexpr float kRamThreshold = 75.0f;
constexpr int kMaxRamCooldown = 6;
constexpr float kMinFrontalCooldown = 0.2f;
constexpr float kMaxFrontalCooldown = 0.4f;
constexpr int kMinForceAvoidCooldown = 1;
constexpr int kMaxForceAvoidCooldown = 4;
constexpr float kNearObstacle = 15.0f;
constexpr float kFastShareOfTopSpeed = 0.4f;
constexpr float kSpecialAvoidTime = 2.0f;
constexpr float kAvoidWindow = 1.0f;
constexpr float kAvoidSlowdownAhead = 0.5f;
constexpr float kObstacleAheadAngle = 90.0f;

struct DifficultyRow {
    float torqueMultiplier;
    float speedMultiplier;
    bool fearless;  // no caution for distance or spin
};
// Index: GameConfiguration::SELECTED_DIFFICULTY_INDEX.
constexpr DifficultyRow kDifficultyTable[] = {
    {1.0f, 1.0f, false}, {1.0f, 1.25f, true}, {3.0f, 1.25f, true},
    {5.0f, 1.25f, true}, {7.0f, 1.25f, true}, {9.0f, 1.25f, true},
};
// Taken from the table's size, so the range check in ApplyDifficulty follows when rows are added.
constexpr int kDifficultyCount = static_cast<int>(sizeof(kDifficultyTable) / sizeof(kDifficultyTable[0]));

::CarController* CarOf(const ::RaycastHit& hit) {
    // Null when nothing was hit, so callers can test the result without looking at the collider
    // first.
    return hit.collider ? car::BasicFunctions::GetParentCarController(hit.collider->transform()) : nullptr;
}

template <class T>
bool Carries(const ::RaycastHit& hit) {
    // Looks only at the object that holds the collider, so a marker component on a parent is not
    // found.
    return hit.collider && hit.collider->gameObject()->GetComponent<T>();
}

}  // namespace

// ---- hooks ----

void CarAIControl::Awake() {
    carController = GetComponent<::CarController>();
    // A random row of the noise field for each car, so that cars do not wander in step with each
    // other.
    RandomPerlin = Random::value() * kRandomPerlinRange;
    Rigidbody = GetComponent<::Rigidbody>();
    if (!usingNavMeshAllowed) return;
    ::GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists("_CAR_AGENTS");
    // An object that is already assigned is kept. The agent sits under the shared container and
    // not under the car, so it can move ahead along the path on its own.
    if (!goForAgent) {
        goForAgent = ::GameObject::Create("goForAgent");
        goForAgent->transform()->SetParent(container->transform(), true);
    }
    agent = goForAgent->GetComponent<::NavMeshAgent>();
    if (!agent) agent = goForAgent->AddComponent<::NavMeshAgent>();
}

// A driver added before its car finds it here.
void CarAIControl::Start() {
    if (!carController) carController = GetComponent<::CarController>();
    if (!Rigidbody) Rigidbody = GetComponent<::Rigidbody>();
}

void CarAIControl::Update() {
    ApplyDifficulty();
}

void CarAIControl::FixedUpdate() {
    ::CarController* car = carController.get();
    if (!car) return;
    ::Transform* target = car->GetActualTarget();
    // Without a target, or once Driving is false, the car gets no throttle and a full handbrake,
    // and the stuck check and probes do not run.
    if (!target || !Driving) {
        car->Move(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    if (counterToGoBackBecauseWeWasFreezed > 0.0f) {
        // The handbrake value clamps to 0: the car just reverses.
        car->Move(0.0f, -1.0f, -1.0f, -1.0f);
        // Repeated in each reversing step, so the agent stays at the car and still has its full
        // guidance time when reversing ends.
        RestartAgentGuidance();
        counterToGoBackBecauseWeWasFreezed -= Time::deltaTime();
        return;
    }
    Vector3 targetPosition = target->position();
    // While the agent guides, targetPosition becomes the agent's position, and the stuck check and
    // the probes are skipped.
    if (!GuideByAgent(targetPosition)) AdvancedStep();

    // The first argument has to fit BrakeCondition: a direction for TargetDirectionDifference, a
    // position otherwise.
    float desiredSpeed = BrakeCondition == BrakeConditionType::TargetDirectionDifference
                             ? DesiredSpeed(target->forward(), Heading())
                             : DesiredSpeed(targetPosition, Heading());
    // Must come before ThrottleFor, because it lowers desiredSpeed in place while the car is
    // avoiding something.
    const Vector3 offsetTarget = OffsetTarget(targetPosition, target->right(), desiredSpeed);
    const float accel = ThrottleFor(desiredSpeed);
    const Vector3 local = transform()->InverseTransformPoint(offsetTarget);
    car->Move(SteeringTowards(local), accel, accel, 0.0f);
    // The distance is measured to the shifted target, in the car's local space. From the next step
    // on the handbrake holds the car until Driving is set to true again.
    if (StopWhenTargetReached && local.magnitude() < ReachTargetThreshold) Driving = false;
}

// ---- public operations ----

::CarController* CarAIControl::GetCarController() const {
    return carController.get();
}

void CarAIControl::HandleObstacle(::Transform* obstacle, float action) {
    // During a special avoid new obstacles are ignored, so the strong swerve is not overwritten by
    // a weaker one.
    if (!obstacle || timeInSpecialAvoid > 0.0f || !carController) return;
    const Vector3 obstaclePosition = obstacle->position();
    float distance = Vector3::Distance(transform()->position(), obstaclePosition);
    // Close and fast calls for a harder swerve. The path offset grows with the distance passed on,
    // so an obstacle 10 away is treated as if it were 20 away, which doubles the offset.
    if (action == 1.0f && distance < kNearObstacle &&
        carController->CurrentSpeed() > kFastShareOfTopSpeed * carController->TopSpeed) {
        distance *= 2.0f;
        timeInSpecialAvoid = kSpecialAvoidTime;
    }
    // OffsetTarget uses the slowdown and the offset until this time, one second from now. An
    // action of 1 steers away from the obstacle and -1 towards it.
    AvoidOtherCarTime = Time::time() + kAvoidWindow;
    AvoidOtherCarSlowdown = AvoidSlowdownFor(obstaclePosition);
    AvoidPathOffset = AvoidOffsetFor(obstaclePosition, distance, action);
}

// ---- helpers ----

void CarAIControl::ApplyDifficulty() {
    ::CarController* car = carController.get();
    const int index = GameConfiguration::SELECTED_DIFFICULTY_INDEX;
    // An index outside the table leaves the car's values as they are.
    if (!car || index < 0 || index >= kDifficultyCount) return;
    const DifficultyRow& row = kDifficultyTable[index];
    // Computed from BaseMaxTorque and not from the current torque, so running it every frame does
    // not compound the factor.
    car->FullTorqueOverAllWheels = row.torqueMultiplier * car->BaseMaxTorque;
    // The limiter divides, so a higher value means a slower car: 1.25 with a limiter of 1.8 gives
    // about 0.69. AdvancedStep changes the limiter, and the next Update brings the result to the
    // car.
    car->SpecialSpeedMultiplier = row.speedMultiplier / car->speedLimiter;
    if (row.fearless) {
        CautiousMaxDistance = 0.0f;
        CautiousSpeedFactor = 0.0f;
    }
}

bool CarAIControl::GuideByAgent(Vector3& targetPosition) {
    // Guidance runs only while time granted by RestartAgentGuidance is left, and only with the
    // agent on the mesh.
    if (!usingNavMeshAllowed || !agent || !agent->isOnNavMesh() || counterUsingNavMesh <= 0.0f) return false;
    agent->speed = kAgentSpeed;
    if (::Transform* target = carController->GetActualTarget()) agent->SetDestination(target->position());
    // The car follows the agent, which itself heads for the real target, and so is led around what
    // blocks the direct way.
    targetPosition = agent->nextPosition();
    counterUsingNavMesh -= Time::deltaTime();
    return true;
}

void CarAIControl::RestartAgentGuidance() {
    if (!agent || !agent->isOnNavMesh()) return;
    counterUsingNavMesh = kAgentGuidanceTime;
    // Moves the agent to the car, so that its path starts where the car now stands.
    agent->Warp(transform()->position());
}

void CarAIControl::AdvancedStep() {
    CheckIfStuck();
    if (advancedAIEnabled) {
        ::CarController* car = carController.get();
        // Both values are rebuilt in each step; without the reset one sighting would keep the car
        // slowed for good.
        aminorate = false;
        car->extraSpeedLimiter = 0.0f;
        SideProbes();
        FrontalProbes();
        // Following a car whose limiter is 1 gives 0.8 + 1 = 1.8. Once the way is clear the
        // limiter falls by 1 a second, back to 1 after 0.8 s, so the speed returns gradually. A
        // wall alone adds nothing and gives exactly 1.
        if (aminorate)
            car->speedLimiter = car->extraSpeedLimiter + 1.0f;
        else
            car->speedLimiter -= Time::deltaTime();
        if (car->speedLimiter < 1.0f) car->speedLimiter = 1.0f;
    }
    // Runs down even with the advanced AI off, since HandleObstacle is public and can still start
    // a special avoid.
    timeInSpecialAvoid -= Time::deltaTime();
}

void CarAIControl::CheckIfStuck() {
    const Vector3 position = transform()->position();
    if (Vector3::Distance(position, lastPosition) < kStuckDistance) {
        timeInTheSamePosition += Time::deltaTime();
        // More than 2 s without moving 0.01 in a step starts 2 s of reversing. The standing time
        // is not cleared here but by the next check that sees movement, so a car that could not
        // back away reverses again at once.
        if (timeInTheSamePosition > kStuckTime) counterToGoBackBecauseWeWasFreezed = kReverseTime;
    } else {
        timeInTheSamePosition = 0.0f;
    }
    lastPosition = position;
}

bool CarAIControl::CapsuleProbe(const Vector3& toward, float sweep, ::RaycastHit& hit) const {
    const Vector3 position = transform()->position();
    const Vector3 direction = toward.normalized();
    // The capsule spans from the car to position + toward and is then swept further the same way.
    // With a radius of 2, a forward probe of 4 swept by 6 reaches about 12 units ahead.
    return Physics::CapsuleCast(position, position + toward, kProbeRadius, direction, hit, sweep,
                                Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
                                Rigidbody.get());
}

void CarAIControl::SideProbes() {
    if (timeBetweenLateralDecisions <= 0.0f) {
        ::RaycastHit hit;
        const Vector3 right = transform()->right();
        // The left side is probed only when the right one hits nothing, so at most one hit is
        // handled in a step.
        if (CapsuleProbe(right, kSideSweep, hit) || CapsuleProbe(-right, kSideSweep, hit)) HandleSideHit(hit);
    }
    timeBetweenLateralDecisions -= Time::deltaTime();
    timeBetweenTryintToHitAnObstacle -= Time::deltaTime();
}

void CarAIControl::HandleSideHit(const ::RaycastHit& hit) {
    if (closedCircuitsAI) {
        // On closed circuits the reaction is fixed: cars and AI walls are handled alike, with no
        // dice and no ramming.
        if (CarOf(hit) || Carries<::SpecificAIWall>(hit)) HandleWall(hit);
        return;
    }
    ::CarController* other = CarOf(hit);
    if (!other) return;
    // With an agressivityFactor of 100 about 9 rolls in 100 avoid the other car, 25 may ram it and
    // the rest do nothing. At 75 or less ramming cannot happen, and a positive factor below 9
    // always avoids.
    const float roll = Random::Range(0.0f, agressivityFactor);
    if (roll < kAvoidChance) {
        HandleObstacle(other->transform(), 1.0f);
    } else if (roll > kRamThreshold && timeBetweenTryintToHitAnObstacle <= 0.0f) {
        // The wait is set before the insanityFactor roll, so a refused attempt also delays the
        // next one.
        timeBetweenTryintToHitAnObstacle = static_cast<float>(Random::Range(0, kMaxRamCooldown));
        if (static_cast<float>(Random::Range(0, 100)) < insanityFactor)
            HandleObstacle(other->transform(), -1.0f);
    }
}

void CarAIControl::HandleWall(const ::RaycastHit& hit) {
    // Uses the point that was hit, not the object's own position, which can be far away on a long
    // wall.
    const float distance = Vector3::Distance(transform()->position(), hit.point);
    AvoidOtherCarSlowdown = AvoidSlowdownFor(hit.point);
    AvoidPathOffset = AvoidOffsetFor(hit.point, distance, 1.0f);
}

void CarAIControl::FrontalProbes() {
    if (timeBetweenFrontalDecisions <= 0.0f) {
        if (closedCircuitsAI)
            CircuitFrontalProbes();
        else
            OpenRoadFrontalProbe();
    }
    timeBetweenFrontalDecisions -= Time::deltaTime();
    timeSinceLastForceAvoid -= Time::deltaTime();
}

void CarAIControl::CircuitFrontalProbes() {
    const Vector3 ahead = transform()->forward() * kCircuitFrontReach;
    ::RaycastHit hit;
    if (CapsuleProbe(ahead, kCircuitCarSweep, hit)) {
        ::CarController* other = CarOf(hit);
        auto* otherDriver = other ? other->GetComponent<::CarAIControl>() : nullptr;
        // Only a car with an enabled AI driver is followed this way; other cars do not slow this
        // one here.
        if (otherDriver && otherDriver->enabled()) {
            aminorate = true;
            // Builds on the leader's own limiter, so slowing passes down a queue: behind a car at
            // 1.8 the value is 1.44, which makes this car's limiter 2.44.
            carController->extraSpeedLimiter = std::fmax(0.0f, kFollowLimiterShare * other->speedLimiter);
        }
    }
    // A second, longer sweep, because a wall must be noticed earlier than a car. It only sets
    // aminorate and keeps a limiter found by the first probe.
    if (CapsuleProbe(ahead, kFrontSweep, hit) && Carries<::SpecificAIWall>(hit)) aminorate = true;
}

void CarAIControl::OpenRoadFrontalProbe() {
    ::RaycastHit hit;
    if (!CapsuleProbe(transform()->forward() * kOpenRoadFrontReach, kFrontSweep, hit)) return;
    // Only a hit starts a wait, so an empty road is probed again in the next step.
    timeBetweenFrontalDecisions = Random::Range(kMinFrontalCooldown, kMaxFrontalCooldown);
    ::CarController* other = CarOf(hit);
    // In spite of its name timeSinceLastForceAvoid is a wait that counts down. An
    // agressivityFactor of 50 gives about a 1 in 50 chance of avoiding the car ahead, so
    // aggressive drivers seldom give way.
    if (other && timeSinceLastForceAvoid <= 0.0f && Random::Range(0.0f, agressivityFactor) < 1.0f) {
        timeSinceLastForceAvoid =
            static_cast<float>(Random::Range(kMinForceAvoidCooldown, kMaxForceAvoidCooldown));
        HandleObstacle(other->transform(), 1.0f);
        return;
    }
    // A car that was not avoided above is skipped here too, as are waypoints, their detectors and
    // objects marked for the AI to overlook.
    const bool ignored = Carries<::InvissibleObjectForAI>(hit) || Carries<::WayPoint>(hit) ||
                         Carries<::WayPointDetector>(hit) || other;
    if (!ignored) HandleObstacle(hit.collider->transform(), 1.0f);
}

Vector3 CarAIControl::Heading() const {
    const float maxSpeed = carController->MaxSpeed();
    // A slow or standing car has no useful direction of travel, so the nose is used until the
    // speed passes a tenth of the maximum.
    if (Rigidbody && Rigidbody->velocity().magnitude() > kHeadingFromVelocityShare * maxSpeed)
        return Rigidbody->velocity();
    return transform()->forward();
}

Vector3 CarAIControl::OffsetTarget(const Vector3& targetPosition, const Vector3& targetRight,
                                   float& desiredSpeed) const {
    if (Time::time() < AvoidOtherCarTime) {
        desiredSpeed *= AvoidOtherCarSlowdown;
        return targetPosition + targetRight * AvoidPathOffset;
    }
    // Noise from 0 to 1 becomes -1 to 1, so 0.75 shifts the target to its right by half of
    // LateralWanderDistance.
    const float wander = 2.0f * Mathf::PerlinNoise(Time::time() * LateralWanderSpeed, RandomPerlin) - 1.0f;
    return targetPosition + targetRight * wander * LateralWanderDistance;
}

float CarAIControl::ThrottleFor(float desiredSpeed) const {
    const float speed = carController->CurrentSpeed();
    // Braking and accelerating have separate sensitivities, so a driver can brake harder than it
    // speeds up.
    const float sensitivity = desiredSpeed < speed ? BrakeSensitivity : AccelSensitivity;
    // For noise from 0 to 1 this factor lies between 1 - AccelWanderAmount and 1: an amount of 0.1
    // with noise 0.5 gives 0.95. It can only weaken the throttle or brake.
    const float wander =
        (1.0f - AccelWanderAmount) +
        Mathf::PerlinNoise(Time::time() * AccelWanderSpeed, RandomPerlin) * AccelWanderAmount;
    return Mathf::Clamp((desiredSpeed - speed) * sensitivity, -1.0f, 1.0f) * wander;
}

float CarAIControl::SteeringTowards(const Vector3& local) const {
    // With the fix only the sideways offset counts, not how far ahead the target lies.
    const float angle = specialTargetAngleFix ? std::atan(local.x) : std::atan2(local.x, local.z);
    // A target 1 to the side and 10 ahead gives about 5.7 degrees, or 45 with the fix.
    // SteerSensitivity scales that to the range -1 to 1, and a negative speed flips the side.
    return Mathf::Clamp(angle * Mathf::Rad2Deg * SteerSensitivity, -1.0f, 1.0f) *
           Mathf::Sign(carController->CurrentSpeed());
}

float CarAIControl::DesiredSpeed(const Vector3& targetPositionOrForward, const Vector3& heading) const {
    const float maxSpeed = carController->MaxSpeed();
    const float spin = Rigidbody ? Rigidbody->angularVelocity().magnitude() : 0.0f;
    float caution = 0.0f;
    switch (BrakeCondition) {
        case BrakeConditionType::NeverBrake:
            return maxSpeed;
        case BrakeConditionType::TargetDistance: {
            const float distance = Vector3::Distance(transform()->position(), targetPositionOrForward);
            // The stronger of two reasons counts, spin or nearness. Nearness rises from 0 at
            // CautiousMaxDistance to 1 at the target: with a maximum of 100, a distance of 25
            // gives 0.75.
            caution =
                std::fmax(Mathf::InverseLerp(0.0f, CautiousMaxAngle, spin * CautiousAngularVelocityFactor),
                          Mathf::InverseLerp(CautiousMaxDistance, 0.0f, distance));
            break;
        }
        case BrakeConditionType::TargetDirectionDifference: {
            // Compares the way the target faces with the car's heading, so a bend slows the car
            // before it starts to turn.
            const float angle = Vector3::Angle(targetPositionOrForward, heading);
            caution = Mathf::InverseLerp(0.0f, CautiousMaxAngle,
                                         std::fmax(spin * CautiousAngularVelocityFactor, angle));
            break;
        }
    }
    // No caution gives full speed and full caution gives maxSpeed * CautiousSpeedFactor: with 100,
    // a factor of 0.5 and caution 0.5 the result is 75.
    return Mathf::Lerp(maxSpeed, maxSpeed * CautiousSpeedFactor, caution);
}

float CarAIControl::AvoidSlowdownFor(const Vector3& obstaclePosition) const {
    const Vector3 toObstacle = obstaclePosition - transform()->position();
    // Obstacles in the front half halve the speed; those beside or behind leave it alone, as
    // braking would not help to pass them.
    return Vector3::Angle(transform()->forward(), toObstacle) < kObstacleAheadAngle ? kAvoidSlowdownAhead
                                                                                    : 1.0f;
}

float CarAIControl::AvoidOffsetFor(const Vector3& obstaclePosition, float distance, float action) const {
    const Vector3 local = transform()->InverseTransformPoint(obstaclePosition);
    const float side = std::atan2(local.x, local.z);
    // An obstacle to the right has a positive side, so action 1 gives a negative offset, to the
    // left: at distance 10 with LateralWanderDistance 2 it is -20. Action -1 turns this into +20,
    // towards the obstacle.
    return -Mathf::Sign(side) * distance * action * LateralWanderDistance;
}

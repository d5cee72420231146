/*
 * Declares the component that drives a CarController: it holds the car on the handbrake while
 * Driving is false, and otherwise turns a target position into steering, throttle and braking.
 * What the probes find is kept in the Avoid fields, which OffsetTarget reads to shift the target
 * and slow the car. The state is public, so it can be tuned or read between steps.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CarController;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class Transform;
struct RaycastHit;

// The framework car's driver.
class CarAIControl : public ::Behaviour {
  public:
    enum class BrakeConditionType { NeverBrake, TargetDirectionDifference, TargetDistance };

    // When false, the car's speedLimiter is left as it was set.
    bool advancedAIEnabled = true;
    bool closedCircuitsAI = true;
    Vector3 lastPosition;
    float timeInTheSamePosition = 0.0f;
    // Above zero while the car backs away after being stuck, which lasts about two seconds.
    float counterToGoBackBecauseWeWasFreezed = 0.0f;
    float timeInSpecialAvoid = 0.0f;
    bool aminorate = false;
    float timeBetweenFrontalDecisions = 0.0f;
    float timeSinceLastForceAvoid = 0.0f;
    Ref<::Transform> frontalShape;
    Ref<::Transform> rightShape;
    Ref<::Transform> leftShape;
    Ref<::Transform> targetShape;
    float timeBetweenLateralDecisions = 0.0f;
    float timeBetweenTryintToHitAnObstacle = 0.0f;
    bool usingNavMeshAllowed = false;
    float counterUsingNavMesh = 0.0f;
    Ref<::GameObject> goForAgent;
    Ref<::NavMeshAgent> agent;
    float agressivityFactor = 50.0f;
    float insanityFactor = 10.0f;
    bool debug = false;
    bool debugShapes = false;
    float CautiousSpeedFactor = 0.05f;
    float CautiousMaxAngle = 50.0f;
    float CautiousMaxDistance = 100.0f;
    float CautiousAngularVelocityFactor = 30.0f;
    float SteerSensitivity = 0.05f;
    float AccelSensitivity = 0.04f;
    float BrakeSensitivity = 1.0f;
    float LateralWanderDistance = 3.0f;
    float LateralWanderSpeed = 0.1f;
    float AccelWanderAmount = 0.1f;
    float AccelWanderSpeed = 0.1f;
    ::CarAIControl::BrakeConditionType BrakeCondition = ::CarAIControl::BrakeConditionType::TargetDistance;
    // SetTarget on the car turns this on; reaching the target turns it off again if
    // StopWhenTargetReached is set.
    bool Driving = false;
    bool StopWhenTargetReached = false;
    float ReachTargetThreshold = 2.0f;
    // With the fix, a target straight behind gives no steering; without it, the same target gives
    // full lock to the right.
    bool specialTargetAngleFix = true;
    // Noise seed of this car, drawn at creation.
    float RandomPerlin = 0.0f;
    Ref<::CarController> carController;
    // A point on the Time::time() clock, not a remaining duration: handling an obstacle sets it
    // one second ahead, and 0 means no avoidance was started.
    float AvoidOtherCarTime = 0.0f;
    float AvoidOtherCarSlowdown = 0.0f;
    // Negative passes to the left, positive to the right.
    float AvoidPathOffset = 0.0f;
    Ref<::Rigidbody> Rigidbody;

    ::CarController* GetCarController() const;
    // action +1 passes the obstacle on its far side, -1 steers into it.
    void HandleObstacle(::Transform* obstacle, float action);
    // The two wrappers differ only in sign: for a rock ahead on the right, this one makes
    // AvoidPathOffset negative and HitObstacle makes it positive.
    void AvoidObstacle(::Transform* obstacle) { HandleObstacle(obstacle, 1.0f); }
    void HitObstacle(::Transform* obstacle, const std::string& /*side*/) { HandleObstacle(obstacle, -1.0f); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void ApplyDifficulty();
    bool GuideByAgent(Vector3& targetPosition);
    void RestartAgentGuidance();
    void AdvancedStep();
    void CheckIfStuck();
    void SideProbes();
    void HandleSideHit(const ::RaycastHit& hit);
    void FrontalProbes();
    void CircuitFrontalProbes();
    void OpenRoadFrontalProbe();
    void HandleWall(const ::RaycastHit& hit);
    bool CapsuleProbe(const Vector3& toward, float sweep, ::RaycastHit& hit) const;
    // The velocity once the car moves, else its nose.
    Vector3 Heading() const;
    // The target shifted by the avoid offset (slowing the car) or by the wander.
    Vector3 OffsetTarget(const Vector3& targetPosition, const Vector3& targetRight,
                         float& desiredSpeed) const;
    float ThrottleFor(float desiredSpeed) const;
    float SteeringTowards(const Vector3& localTarget) const;
    float DesiredSpeed(const Vector3& targetPosition, const Vector3& heading) const;
    float AvoidSlowdownFor(const Vector3& obstaclePosition) const;
    float AvoidOffsetFor(const Vector3& obstaclePosition, float distance, float action) const;
};

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

class btDynamicsWorld;
class btRigidBody;

// A ray-cast wheel with a spring-damper suspension and a slip-based tyre. It
// drives the nearest Rigidbody above it; its own transform is the fixed mount
// (it does not follow suspension travel or steering: GetWorldPose gives that).
class WheelCollider : public Collider {
  public:
    WheelCollider();

    Vector3 center;
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float mass = 20.0f;
    float wheelDampingRate = 0.25f;
    float forceAppPointDistance = 0.0f;
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    // Inputs keep their value until written again.
    float motorTorque = 0.0f;  // N·m, + drives forward
    float brakeTorque = 0.0f;  // N·m, >= 0; a huge value locks the wheel
    float steerAngle = 0.0f;   // degrees about the mount's up, + to the right

    float rpm() const { return omega_ * 60.0f / (2.0f * Mathf::PI); }
    bool isGrounded() const { return grounded_; }
    float sprungMass() const { return sprungMass_; }
    // False with a zeroed hit when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel is drawn: down the suspension, steered and spun.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    bool hasShape() const override { return false; }
    bool standsAlone() const override { return true; }

    // ---- used by the wheel action ----
    // Remembers the mount relative to the body before the step (transforms are stale during it).
    void CaptureMount(Rigidbody& body);
    // Works out this step's tyre and suspension impulse from the body's current motion...
    void Simulate(btDynamicsWorld& world, Rigidbody& body, float dt, int wheelCount);
    // ...and applies it, once every wheel of the body has measured the same motion.
    void ApplyPending(Rigidbody& body);

  private:
    class TyreGrip;
    struct TyrePatch;

    float effectiveRadius() const;
    float effectiveTravel() const;
    float inertia() const;
    float driveTorque() const;  // motor less the wheel's damping
    float brakeLimit() const;
    void FollowBody(const btRigidBody& rb, const Rigidbody& body);
    void RollOnGround(btRigidBody& rb, const Rigidbody& body, float dt, int share, const Vector3& up);
    float SuspensionLoad(const btRigidBody& rb, const Vector3& contactVelocity, const Vector3& up) const;
    void SpinInTheAir(float dt);
    // Solves the wheel's spin and the forward tyre force together over the step; returns the
    // slip speed (m/s) it ends with.
    float SpinAgainstTyre(const TyreGrip& grip, const TyrePatch& patch, float dt, float& force);
    // The sideways tyre force over the step; returns the sideways slip speed it ends with.
    float SlideSideways(const TyreGrip& grip, const TyrePatch& patch, float forwardSlip, float sideSpeed,
                        float sideMass, float dt, float& force) const;
    bool CastSuspension(btDynamicsWorld& world, Rigidbody& body, const Vector3& origin, const Vector3& down,
                        float length);
    void ClearContact();

    // mount relative to the body's transform
    Vector3 mountPosition_;
    Quaternion mountRotation_;
    float scaleY_ = 1.0f;
    // world pose of the mount during the last step
    Vector3 worldOrigin_;
    Quaternion worldRotation_;
    float omega_ = 0.0f;      // rad/s, + forward
    float spinAngle_ = 0.0f;  // degrees
    float compression_ = 0.0f;
    float sprungMass_ = 0.0f;
    bool grounded_ = false;
    WheelHit hit_;
    Ref<Collider> hitCollider_;
    Vector3 hitPoint_;
    Vector3 hitNormal_;
    float hitDistance_ = 0.0f;
    Vector3 pendingImpulse_;
    Vector3 pendingPoint_;
    bool hasPending_ = false;
};

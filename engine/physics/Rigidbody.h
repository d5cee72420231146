#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;
class btCollisionShape;
class Collider;
class PhysicsWorld;

// A simulated body. Its solid colliders (on its object and on children without
// a body of their own) form one compound shape.
class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    float maxAngularVelocity = 7.0f;
    float sleepThreshold = 0.005f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vector3& w);
    // Relative to the transform's position, in its rotated frame (world units).
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& tensor);
    void ResetInertiaTensor();
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Force falls off linearly to zero at `radius` (no fall-off when radius is 0); the
    // direction is taken from a point `upwardsModifier` below the explosion.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);
    // Moves a kinematic body smoothly (contacts see its velocity); teleports a dynamic one.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- used by PhysicsWorld and the wheels ----
    btRigidBody* bulletBody() const { return body_.get(); }
    const std::vector<Collider*>& members() const { return members_; }
    // Changes whenever this body's Bullet shape or centre of mass changes: joints on it rebuild then.
    uint64_t structureVersion() const { return structureVersion_; }
    // Logs `message` once for this body.
    void WarnOnce(const std::string& message) const;

  private:
    friend class PhysicsWorld;
    bool CanAcceptForces(const Vector3& v, const char* what) const;
    Vector3 ScaledByMode(const Vector3& v, ForceMode mode) const;
    float SafeMass() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCollisionShape> compound_;
    std::vector<Collider*> members_;
    Vector3 centerOfMass_;
    Vector3 inertiaOverride_;
    Vector3 preStepVelocity_;
    uint64_t syncedVersion_ = ~uint64_t{0};
    uint64_t structureVersion_ = 0;
    float syncedMass_ = -1.0f;
    bool syncedKinematic_ = false;
    RigidbodyConstraints syncedConstraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode syncedDetection_ = CollisionDetectionMode::Discrete;
    bool centerOfMassSet_ = false;
    bool inertiaSet_ = false;
    bool childPosesDirty_ = false;
    bool inWorld_ = false;
    bool registered_ = false;
    mutable bool warned_ = false;
};

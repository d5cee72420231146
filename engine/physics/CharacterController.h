#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

class Rigidbody;

// One thing a character controller ran into during its last Move.
struct ControllerColliderHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

// A capsule moved by script: Move slides along what it meets, climbs steps up
// to `stepOffset` and walks slopes up to `slopeLimit` degrees.
class CharacterController : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;
    bool detectCollisions = true;

    CollisionFlags Move(const Vector3& motion);
    // Moves by speed × deltaTime with gravity; true when grounded afterwards.
    bool SimpleMove(const Vector3& speed);
    bool isGrounded() const { return grounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    Vector3 velocity() const { return velocity_; }
    // What the last Move touched, in the order it met them (to push bodies, for example).
    const std::vector<ControllerColliderHit>& hits() const { return hits_; }

    ShapeKey shapeKey() const override { return {center.x, center.y, center.z, radius, height}; }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center; }
    bool standsAlone() const override { return true; }
    bool isKinematicObject() const override { return true; }

  private:
    // Moves the capsule centre along `motion` as far as it goes; returns the normal of what stopped it.
    bool Sweep(Vector3& position, const Vector3& motion, Vector3& normal, float& travelled) const;
    Vector3 SlideHorizontal(Vector3 position, Vector3 motion, CollisionFlags& flags) const;
    float capsuleRadius() const;
    float capsuleHalfCylinder() const;

    mutable std::vector<ControllerColliderHit> hits_;
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    float simpleFall_ = 0.0f;
};

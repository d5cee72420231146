#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/math/Vector3.h"

// The sphere or capsule of a shape query: a core segment (a point for a sphere) grown by a
// radius, with the Bullet shape and pose that sweep it.
class CastShape {
  public:
    static CastShape Sphere(const Vector3& center, float radius);
    static CastShape Capsule(const Vector3& point1, const Vector3& point2, float radius);

    btConvexShape& bulletShape() { return isSphere_ ? static_cast<btConvexShape&>(sphere_) : capsule_; }
    const btTransform& pose() const { return pose_; }
    // The core segment's ends (the same point for a sphere) and the radius around it.
    const btVector3& coreStart() const { return a_; }
    const btVector3& coreEnd() const { return b_; }
    btScalar radius() const { return radius_; }
    // Bounds of the shape where it starts, or over its whole path along `offset`.
    void Bounds(btVector3& lo, btVector3& hi) const;
    void SweptBounds(const btVector3& offset, btVector3& lo, btVector3& hi) const;

    // Whether the shape touches or overlaps `part` placed at `partPose`; empty when the part is
    // not a box, sphere, capsule, triangle mesh or height field, and Bullet must decide.
    std::optional<bool> Touches(const btCollisionShape& part, const btTransform& partPose) const;

    // Where the shape moving along `travel` first touches a box, sphere or capsule it starts clear of.
    struct Contact {
        btScalar fraction;  // of `travel`
        btVector3 normal;   // from the part towards the shape
        btVector3 point;    // on the part
    };
    enum class Sweep { Hit, Miss, Undecided };
    // Hit or Miss within `limit` of the path; Undecided for other parts, and where a grazing path
    // does not settle.
    Sweep SweepPart(const btCollisionShape& part, const btTransform& partPose, const btVector3& travel,
                    btScalar limit, Contact& contact) const;

  private:
    Sweep SweepBox(const btBoxShape& box, const btTransform& boxPose, const btVector3& travel, btScalar limit,
                   Contact& contact) const;
    // Against the segment [q0, q1] grown by `partRadius`: a sphere or capsule.
    Sweep SweepRounded(const btVector3& q0, const btVector3& q1, btScalar partRadius, const btVector3& travel,
                       btScalar limit, Contact& contact) const;
    bool TouchesTriangles(const btConcaveShape& mesh, const btTransform& meshPose) const;
    CastShape(const btVector3& a, const btVector3& b, float radius);

    btVector3 a_, b_;
    btScalar radius_;
    bool isSphere_;
    btSphereShape sphere_;
    btCapsuleShape capsule_;  // along its Y axis, turned by pose_
    btTransform pose_;
};

/*
 * Answers touch and sweep queries for a sphere or capsule by treating it as a core segment with a
 * radius and comparing distances from the core with the radii involved. The two factories fix the
 * core, and the constructor derives the Bullet shape and pose from it. Touches and SweepPart then
 * pick a distance function by the part's Bullet type; the sweeps pass theirs to SweepCore as a
 * function of the path fraction. Part types outside those cases come back as nullopt or Undecided,
 * which leaves the answer to the caller.
 */
#include "engine/physics/CastShape.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/QueryGeometry.h"

namespace {

constexpr float kShortestCore = 1e-6f;  // a capsule shorter than this is turned as a sphere would be

// The rotation that takes Bullet's Y-axis capsule onto the segment from `a` to `b`.
btQuaternion CoreRotation(const btVector3& a, const btVector3& b) {
    Vector3 axis = FromBt(b - a);
    float length = axis.magnitude();
    // The length check also keeps a near-zero axis from being divided by its length.
    return length > kShortestCore ? ToBt(Quaternion::FromToRotation(Vector3::up, axis / length))
                                  : btQuaternion::getIdentity();
}

}  // namespace

CastShape CastShape::Sphere(const Vector3& center, float radius) {
    return CastShape(ToBt(center), ToBt(center), radius);
}

CastShape CastShape::Capsule(const Vector3& point1, const Vector3& point2, float radius) {
    return CastShape(ToBt(point1), ToBt(point2), radius);
}

// A capsule whose two points are equal becomes a sphere here. pose_ reads isSphere_, so it must
// stay declared after it. Points (0,0,0) and (0,2,0) give a cylinder length of 2 and a pose origin
// of (0,1,0).
CastShape::CastShape(const btVector3& a, const btVector3& b, float radius)
    : a_(a),
      b_(b),
      radius_(radius),
      isSphere_(a == b),
      sphere_(radius),
      capsule_(radius, (b - a).length()),
      pose_(isSphere_ ? btQuaternion::getIdentity() : CoreRotation(a, b), (a + b) * btScalar(0.5)) {}

void CastShape::Bounds(btVector3& lo, btVector3& hi) const {
    const btVector3 r(radius_, radius_, radius_);
    lo = btVector3(btMin(a_.x(), b_.x()), btMin(a_.y(), b_.y()), btMin(a_.z(), b_.z())) - r;
    hi = btVector3(btMax(a_.x(), b_.x()), btMax(a_.y(), b_.y()), btMax(a_.z(), b_.z())) + r;
}

void CastShape::SweptBounds(const btVector3& offset, btVector3& lo, btVector3& hi) const {
    Bounds(lo, hi);
    // The box grows only on the side the motion goes to: an offset of (3,-2,0) raises hi.x by 3
    // and lowers lo.y by 2.
    lo += btVector3(btMin(offset.x(), btScalar(0)), btMin(offset.y(), btScalar(0)),
                    btMin(offset.z(), btScalar(0)));
    hi += btVector3(btMax(offset.x(), btScalar(0)), btMax(offset.y(), btScalar(0)),
                    btMax(offset.z(), btScalar(0)));
}

std::optional<bool> CastShape::Touches(const btCollisionShape& part, const btTransform& partPose) const {
    switch (part.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(part);
            // In the box's own frame the box is axis-aligned around the origin, and a rigid
            // transform leaves the distances unchanged.
            const btTransform toLocal = partPose.inverse();
            return SegmentBoxDistanceSq(toLocal * a_, toLocal * b_, box.getHalfExtentsWithMargin()) <=
                   radius_ * radius_;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius_ + static_cast<const btSphereShape&>(part).getRadius();
            const btVector3& c = partPose.getOrigin();
            // The sphere is a segment of zero length, so its centre is passed as both ends.
            return SegmentSegmentDistanceSq(a_, b_, c, c) <= reach * reach;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(part);
            btVector3 end(0, 0, 0);
            // The half height leaves out the caps, which the radius in reach covers.
            end[capsule.getUpAxis()] = capsule.getHalfHeight();
            const btScalar reach = radius_ + capsule.getRadius();
            return SegmentSegmentDistanceSq(a_, b_, partPose * -end, partPose * end) <= reach * reach;
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
        case TERRAIN_SHAPE_PROXYTYPE:
            return TouchesTriangles(static_cast<const btConcaveShape&>(part), partPose);
        default:
            return std::nullopt;
    }
}

bool CastShape::TouchesTriangles(const btConcaveShape& mesh, const btTransform& meshPose) const {
    struct Nearest : btTriangleCallback {
        btVector3 a, b;
        btScalar reach2 = 0;
        bool touching = false;
        void processTriangle(btVector3* t, int, int) override {
            // The callback cannot end Bullet's walk over the triangles, so once one touches, the
            // flag spares the rest the distance test.
            if (!touching) touching = SegmentTriangleDistanceSq(a, b, t[0], t[1], t[2]) <= reach2;
        }
    } nearest;
    // Bullet hands out triangles in the mesh's local space and takes the query box there too, so
    // the core moves into it.
    const btTransform toMesh = meshPose.inverse();
    nearest.a = toMesh * a_;
    nearest.b = toMesh * b_;
    const btScalar reach = radius_ + mesh.getMargin();
    nearest.reach2 = reach * reach;
    const btVector3 grow(reach, reach, reach);
    btVector3 lo = nearest.a, hi = nearest.a;
    lo.setMin(nearest.b);
    hi.setMax(nearest.b);
    mesh.processAllTriangles(&nearest, lo - grow, hi + grow);
    return nearest.touching;
}

// contact is written only when the result is Hit.
CastShape::Sweep CastShape::SweepPart(const btCollisionShape& part, const btTransform& partPose,
                                      const btVector3& travel, btScalar limit, Contact& contact) const {
    switch (part.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return SweepBox(static_cast<const btBoxShape&>(part), partPose, travel, limit, contact);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btVector3& c = partPose.getOrigin();
            return SweepRounded(c, c, static_cast<const btSphereShape&>(part).getRadius(), travel, limit,
                                contact);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(part);
            btVector3 end(0, 0, 0);
            end[capsule.getUpAxis()] = capsule.getHalfHeight();
            return SweepRounded(partPose * -end, partPose * end, capsule.getRadius(), travel, limit, contact);
        }
        default:
            return Sweep::Undecided;
    }
}

CastShape::Sweep CastShape::SweepBox(const btBoxShape& box, const btTransform& boxPose,
                                     const btVector3& travel, btScalar limit, Contact& contact) const {
    const btTransform toBox = boxPose.inverse();
    // Points take the whole transform, while travel is a direction and takes only the rotation.
    const btVector3 a = toBox * a_, b = toBox * b_, v = toBox.getBasis() * travel;
    const btVector3 half = box.getHalfExtentsWithMargin();
    auto closest = [&](btScalar t, btVector3& onCore, btVector3& onBox) {
        return SegmentBoxDistanceSq(a + v * t, b + v * t, half, &onCore, &onBox);
    };
    CoreContact touch;
    bool settled;
    if (SweepCore(closest, v, radius_, limit, touch, settled)) {
        contact = {touch.fraction, boxPose.getBasis() * touch.away, boxPose * touch.onPart};
        return Sweep::Hit;
    }
    // settled separates a real miss from a search that ended without an answer.
    return settled ? Sweep::Miss : Sweep::Undecided;
}

CastShape::Sweep CastShape::SweepRounded(const btVector3& q0, const btVector3& q1, btScalar partRadius,
                                         const btVector3& travel, btScalar limit, Contact& contact) const {
    auto closest = [&](btScalar t, btVector3& onCore, btVector3& onPart) {
        return SegmentSegmentDistanceSq(a_ + travel * t, b_ + travel * t, q0, q1, &onCore, &onPart);
    };
    CoreContact touch;
    bool settled;
    if (SweepCore(closest, travel, radius_ + partRadius, limit, touch, settled)) {
        // The touch lies on the part's core, so it is moved out to the surface: a core point at
        // the origin with radius 0.5 and away (0,1,0) gives (0,0.5,0).
        contact = {touch.fraction, touch.away, touch.onPart + touch.away * partRadius};
        return Sweep::Hit;
    }
    return settled ? Sweep::Miss : Sweep::Undecided;
}

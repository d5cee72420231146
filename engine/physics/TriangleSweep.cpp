/*
 * Sweeps a round shape, held as a core segment plus a radius, along a straight path and keeps the
 * nearest triangle it meets. The constructor moves the path into mesh space, and Run has Bullet
 * feed nearby triangles to processTriangle. That drops the unreachable ones, solves the others on
 * exact distances and falls back on Bullet's sweep when the solve doesn't settle. Both routes end
 * in reportHit, which lowers m_hitFraction so that later triangles must be met sooner.
 */
#include "engine/physics/TriangleSweep.h"

#include <algorithm>

#include "engine/physics/CastShape.h"
#include "engine/physics/QueryGeometry.h"

namespace {

// Kept on top of the radius and margin when ruling triangles out, so rounding never drops a hit.
constexpr btScalar kSlack = btScalar(0.01);

}  // namespace

TriangleSweep::TriangleSweep(CastShape& shape, const btTransform& to, const btTransform& meshPose,
                             btScalar margin, btScalar limit)
    : btTriangleConvexcastCallback(&shape.bulletShape(), shape.pose(), to, meshPose, margin) {
    m_hitFraction = limit;
    m_allowedPenetration = 0;
    const btTransform toMesh = meshPose.inverse();
    // The core is only translated, so any turn between the start pose and `to` is not followed
    // here.
    const btVector3 travel = to.getOrigin() - shape.pose().getOrigin();
    core_[0] = toMesh * shape.coreStart();
    core_[1] = toMesh * shape.coreEnd();
    core_[2] = toMesh * (shape.coreStart() + travel);
    core_[3] = toMesh * (shape.coreEnd() + travel);
    radius_ = shape.radius();
    // With radius 0.5 and margin 0.04 the reach is 0.55.
    reach_ = radius_ + margin + kSlack;
    lo_ = hi_ = core_[0];
    for (const btVector3& p : core_) {
        lo_.setMin(p);
        hi_.setMax(p);
    }
    const btVector3 grow(reach_, reach_, reach_);
    lo_ -= grow;
    hi_ += grow;
    from_ = toMesh * shape.pose().getOrigin();
    to_ = toMesh * to.getOrigin();
}

void TriangleSweep::Run(const btConcaveShape& mesh) {
    if (mesh.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        // The tree walk along the path visits fewer nodes than a walk over the path's bounds.
        btVector3 boxLo, boxHi;
        // The transpose stands in for the inverse, which holds only while the mesh pose has no
        // scale. No translation goes in: the box is relative to the shape's origin, and the tree
        // walk carries it from from_ to to_.
        const btTransform turn(m_triangleToWorld.getBasis().transpose() * m_convexShapeFrom.getBasis());
        m_convexShape->getAabb(turn, boxLo, boxHi);
        auto& tree = const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(mesh));
        tree.performConvexcast(this, from_, to_, boxLo, boxHi);
        return;
    }
    mesh.processAllTriangles(this, lo_, hi_);
}

bool TriangleSweep::CannotReach(const btVector3* t) const {
    btVector3 lo = t[0], hi = t[0];
    lo.setMin(t[1]);
    lo.setMin(t[2]);
    hi.setMax(t[1]);
    hi.setMax(t[2]);
    if (!TestAabbAgainstAabb2(lo, hi, lo_, hi_)) return true;
    // The swept core spans the four points, so its distances to the plane lie between theirs.
    btVector3 n = (t[1] - t[0]).cross(t[2] - t[0]);
    const btScalar length = n.length();
    // Written as a negated test so that a NaN length also counts as a sliver; dividing by either
    // would spoil the plane distances.
    if (!(length > btScalar(1e-12))) return false;  // a sliver: leave it to Bullet
    n /= length;
    btScalar nearest = n.dot(core_[0] - t[0]), farthest = nearest;
    for (int i = 1; i < 4; ++i) {
        const btScalar d = n.dot(core_[i] - t[0]);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    // Ruled out only when the whole path stays on one side: with a reach of 0.55, distances from
    // 0.7 to 2 are dropped, while -1 to 2 crosses the plane and is kept.
    return nearest > reach_ || farthest < -reach_;
}

void TriangleSweep::processTriangle(btVector3* t, int partId, int triangleIndex) {
    if (CannotReach(t)) return;
    const btVector3 travel = core_[2] - core_[0];
    // Squared distance from the core to the triangle at fraction `at` of the path, with the
    // closest point on each.
    auto closest = [&](btScalar at, btVector3& onCore, btVector3& onTriangle) {
        return SegmentTriangleDistanceSq(core_[0] + travel * at, core_[1] + travel * at, t[0], t[1], t[2],
                                         &onCore, &onTriangle);
    };
    CoreContact touch;
    bool settled;
    if (SweepCore(closest, travel, radius_ + m_triangleCollisionMargin, m_hitFraction, touch, settled)) {
        // Strictly nearer, so on a tie the triangle found first stays.
        if (touch.fraction < m_hitFraction)
            reportHit(m_triangleToWorld.getBasis() * touch.away, m_triangleToWorld * touch.onPart,
                      touch.fraction, partId, triangleIndex);
    } else if (!settled) {
        // Bullet's version reports through the same virtual reportHit, so its hits compete with
        // the exact ones.
        btTriangleConvexcastCallback::processTriangle(t, partId, triangleIndex);
    }
}

btScalar TriangleSweep::reportHit(const btVector3& hitNormal, const btVector3& hitPoint, btScalar fraction,
                                  int, int triangleIndex) {
    // Returning the old fraction leaves the search range as it was. An equal fraction passes and
    // replaces the stored hit.
    if (fraction > m_hitFraction) return m_hitFraction;
    m_hitFraction = fraction;
    hit = true;
    normal = hitNormal;
    point = hitPoint;
    triangle = triangleIndex;
    return fraction;
}

#pragma once

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

class CastShape;

// A query shape swept against the triangles of a mesh or terrain, keeping the nearest hit. Bullet
// sweeps every triangle in the path's bounds with an iterative solver; most of them cannot be
// reached at all, so each is first checked against the path's bounds and the triangle's plane,
// and the rest are solved on exact distances (Bullet's sweep only where a grazing path does not
// settle).
class TriangleSweep : public btTriangleConvexcastCallback {
  public:
    // `limit` is the fraction of the path beyond which hits are of no interest.
    TriangleSweep(CastShape& shape, const btTransform& to, const btTransform& meshPose, btScalar margin,
                  btScalar limit);

    // Sweeps against `mesh`, a triangle mesh or height field, placed at the pose given above.
    void Run(const btConcaveShape& mesh);

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override;
    btScalar reportHit(const btVector3& normal, const btVector3& point, btScalar fraction, int partId,
                       int triangleIndex) override;

    bool hit = false;
    btVector3 normal, point;  // in world space
    int triangle = -1;

  private:
    bool CannotReach(const btVector3* triangle) const;

    btVector3 core_[4];  // the core's ends at the start and at the end of the path, in mesh space
    btScalar radius_;
    btScalar reach_;     // how near to a triangle the core may come before it is ruled out
    btVector3 lo_, hi_;  // bounds of the whole path in mesh space
    btVector3 from_, to_;
};

#pragma once

#include <btBulletCollisionCommon.h>

// Bullet's iterative ray test loses precision on very large boxes (a ground
// slab kilometres wide), so rays against a collider's own box are solved
// exactly here. True with the entry fraction and world normal on a hit; a ray
// that starts inside the box does not hit it.
inline bool RayHitsBoxObject(const btCollisionObject* object, const btVector3& from, const btVector3& to,
                             btScalar& fraction, btVector3& normal) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const auto* box = static_cast<const btBoxShape*>(shape);
    btVector3 half = box->getHalfExtentsWithMargin();
    const btTransform& pose = object->getWorldTransform();
    btTransform inv = pose.inverse();
    btVector3 a = inv * from, b = inv * to, d = b - a;
    btScalar enter = 0, leave = 1;
    int axis = -1;
    btScalar sign = 0;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -half[i] || a[i] > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
        btScalar s = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            s = 1;
        }
        if (t0 > enter) {
            enter = t0;
            axis = i;
            sign = s;
        }
        if (t1 < leave) leave = t1;
        if (enter > leave) return false;
    }
    if (axis < 0) return false;  // started inside
    btVector3 local(0, 0, 0);
    local[axis] = sign;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

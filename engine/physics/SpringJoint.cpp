/*
 * Applies a damped spring between two anchors as plain forces before a physics step. PreStep
 * measures the anchor distance, and outside the allowed band it pushes the movable bodies with
 * equal and opposite forces. Inside the band nothing acts, not even the damper.
 */
#include "engine/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

REGISTER_COMPONENT(SpringJoint, Joint) {
    FIELDS(spring, damper, minDistance, maxDistance, tolerance);
}

namespace {
bool Movable(const Rigidbody* b) {
    return b && b->bulletBody() && !b->isKinematic;
}
}  // namespace

// Done by hand rather than with a Bullet constraint, so that connecting and
// disconnecting at run time costs nothing and the law is exactly this one.
void SpringJoint::PreStep(PhysicsWorld& world, float dt) {
    Joint::PreStep(world, dt);
    Rigidbody* a = ownBody();
    Rigidbody* b = connectedBody.get();
    if (!Movable(a) && !Movable(b)) return;
    Vector3 pa = worldAnchor();
    Vector3 pb = worldConnectedAnchor();
    Vector3 delta = pb - pa;
    float distance = delta.magnitude();
    float lo = std::max(0.0f, minDistance), hi = std::max(lo, maxDistance);
    // Signed: for a band of 1 to 3, distance 5 gives 2 (pull), 0.5 gives -0.5 (push apart) and 2
    // gives 0.
    float stretch = distance > hi ? distance - hi : (distance < lo ? distance - lo : 0.0f);
    // Nearly coincident anchors have no usable direction to divide out.
    if (std::abs(stretch) <= 0.0f || distance < 1e-6f) return;
    Vector3 dir = delta / distance;
    Vector3 va = a ? a->GetPointVelocity(pa) : Vector3::zero;
    Vector3 vb = b ? b->GetPointVelocity(pb) : Vector3::zero;
    // Positive while the anchors separate, so damping then adds to the pull.
    float closing = Vector3::Dot(vb - va, dir);
    float magnitude = spring * stretch + damper * closing;
    if (!std::isfinite(magnitude)) return;
    Vector3 force = dir * magnitude;
    if (Movable(a)) a->AddForceAtPosition(force, pa);
    if (Movable(b)) b->AddForceAtPosition(force * -1.0f, pb);
}

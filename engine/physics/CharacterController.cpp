/*
 * Moves a capsule by sweeping it through the Bullet world rather than by forces. Move runs an
 * optional rise, a lift by the step height, a horizontal slide and a drop, then writes the result
 * to the transform and syncs the collider. These stages go through Sweep, which relies on
 * ControllerSweep to choose what may block and appends blockers to hits_. SimpleMove turns a speed
 * into a Move and adds its own fall speed, which depends on grounded_ from the Move before.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

REGISTER_COMPONENT(CharacterController, Collider) {
    FIELDS(center, radius, height, slopeLimit, stepOffset, skinWidth, minMoveDistance, detectCollisions);
}

namespace {

// Gap kept between the capsule and what it touches, so the next sweep starts free.
constexpr float kContactGap = 0.005f;
constexpr int kSlideIterations = 4;

// Keeps the nearest hit that may block the controller. Returning m_closestHitFraction unchanged
// rejects a hit and lets the sweep look further.
class ControllerSweep : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    ControllerSweep(const btVector3& from, const btVector3& to, const Collider& self,
                    const btCollisionObject* own, const PhysicsWorld& world, const Vector3& dir)
        : ClosestConvexResultCallback(from, to), self_(self), own_(own), world_(world), dir_(dir) {}

    // This replaces Bullet's group and mask test, so pair filtering is left to ShouldCollide in
    // addSingleResult.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != own_ && o->getUserIndex() != 0 &&
               !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Walking along (1,0,0) over a floor with normal (0,1,0) gives a dot product of 0, so the
    // floor underfoot is rejected.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, part);
        if (!c || c == &self_ || c->isTrigger || !world_.ShouldCollide(self_, *c))
            return m_closestHitFraction;
        btVector3 n = normalInWorld
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we are leaving (touching at the start) do not stop us.
        if (Vector3::Dot(FromBt(n), dir_) > -1e-3f) return m_closestHitFraction;
        collider = c;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
    Collider* collider = nullptr;

  private:
    const Collider& self_;
    const btCollisionObject* own_;
    const PhysicsWorld& world_;
    Vector3 dir_;
};

bool IsFiniteScalar(float f) {
    return std::isfinite(f);
}

}  // namespace

// Sweep uses this size while BuildShape makes the collider's own shape, so the two formulas have
// to change together.
float CharacterController::capsuleRadius() const {
    Vector3 s = transform()->lossyScale();
    return std::max(1e-3f, std::abs(radius) * std::max(std::abs(s.x), std::abs(s.z)));
}

// With the default height 2 and radius 0.5 at unit scale this is 0.5; Sweep doubles it to Bullet's
// full cylinder length of 1.
float CharacterController::capsuleHalfCylinder() const {
    float h = std::abs(height) * std::abs(transform()->lossyScale().y);
    return std::max(0.0f, h * 0.5f - capsuleRadius());
}

std::unique_ptr<btCollisionShape> CharacterController::BuildShape(const Vector3& scale) const {
    float r = SaneSize(radius * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-3f, "radius");
    float h = std::abs(IsFiniteScalar(height) ? height : 2.0f) * std::abs(scale.y);
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
}

// normal is written only on a hit, while a clear path still advances position by the full motion.
bool CharacterController::Sweep(Vector3& position, const Vector3& motion, Vector3& normal,
                                float& travelled) const {
    travelled = 0.0f;
    float length = motion.magnitude();
    if (length < 1e-6f) return false;
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world) {
        position += motion;
        travelled = length;
        return false;
    }
    Vector3 dir = motion / length;
    btCapsuleShape shape(capsuleRadius(), capsuleHalfCylinder() * 2.0f);
    btQuaternion rot = ToBt(transform()->rotation());
    btTransform from(rot, ToBt(position)), to(rot, ToBt(position + motion));
    ControllerSweep cb(from.getOrigin(), to.getOrigin(), *this, bulletObject(), *world, dir);
    world->bulletWorld().convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.hasHit()) {
        position += motion;
        travelled = length;
        return false;
    }
    // A motion of 1 hit at fraction 0.5 travels 0.495. The clamp keeps a hit nearer than the gap
    // from moving the capsule backwards.
    travelled = std::max(0.0f, static_cast<float>(cb.m_closestHitFraction) * length - kContactGap);
    position += dir * travelled;
    normal = FromBt(cb.m_hitNormalWorld).normalized();
    if (Collider* other = cb.collider)
        hits_.push_back({other, other->attachedRigidbody(), FromBt(cb.m_hitPointWorld), normal, dir, length});
    return true;
}

// Each pass sweeps what is left of the motion and, when blocked, projects the remainder along the
// surface for the next pass.
Vector3 CharacterController::SlideHorizontal(Vector3 position, Vector3 motion, CollisionFlags& flags) const {
    float maxSlopeCos = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < kSlideIterations && motion.sqrMagnitude() > 1e-10f; ++i) {
        Vector3 normal;
        float travelled;
        Vector3 before = position;
        if (!Sweep(position, motion, normal, travelled)) break;
        Vector3 rest = motion - (position - before);
        // A wall, or a slope too steep to walk, blocks like a vertical wall.
        if (normal.y < maxSlopeCos) {
            // Sides needs a surface more than about 45.6 degrees from level, whatever slopeLimit
            // is.
            if (std::abs(normal.y) < 0.7f) flags = flags | CollisionFlags::Sides;
            // Dropping the normal's vertical part keeps a steep slope from turning forward motion
            // into a climb.
            Vector3 wall = Vector3(normal.x, 0.0f, normal.z).normalized();
            // A ceiling's normal (0,-1,0) has no horizontal part to slide along, so the slide
            // ends.
            if (wall.sqrMagnitude() == 0) break;
            rest = Vector3::ProjectOnPlane(rest, wall);
            rest.y = std::min(rest.y, 0.0f);
        } else {
            // On a 30 degree slope a remainder of (0,0,1) becomes (0,0.433,0.75), which climbs.
            rest = Vector3::ProjectOnPlane(rest, normal);
        }
        motion = rest;
    }
    return position;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!IsFinite(motion)) {
        WarnOnce("ignored a non-finite Move");
        return flags_;
    }
    if (motion.magnitude() < std::max(0.0f, minMoveDistance)) {
        velocity_ = Vector3::zero;
        return flags_;
    }
    PhysicsWorld* world = PhysicsWorld::current();
    if (world && isActiveAndEnabled()) world->SyncCollider(*this);
    hits_.clear();
    Vector3 start = shapeWorldPosition();
    Vector3 position = start;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 horizontal(motion.x, 0.0f, motion.z);
    float maxSlopeCos = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    Vector3 normal;
    float travelled = 0.0f;

    float lift = 0.0f;
    if (motion.y > 0.0f) {
        if (Sweep(position, Vector3(0, motion.y, 0), normal, travelled))
            flags = flags | CollisionFlags::Above;
    }
    float step = horizontal.sqrMagnitude() > 0 ? std::max(0.0f, stepOffset) : 0.0f;
    if (step > 0.0f) {
        Sweep(position, Vector3(0, step, 0), normal, travelled);
        // A low ceiling can cut the lift short, so the drop gives back what was really climbed,
        // not stepOffset.
        lift = travelled;
    }
    position = SlideHorizontal(position, horizontal, flags);
    float drop = lift + std::max(0.0f, -motion.y);
    // Stay on the ground when walking down gentle slopes and steps.
    float stick = step > 0.0f ? step : 0.0f;
    // A trial copy, so position stays at the lifted height if this landing is not accepted.
    Vector3 landed = position;
    bool hitGround = Sweep(landed, Vector3(0, -(drop + stick), 0), normal, travelled);
    if (hitGround && normal.y >= maxSlopeCos - 1e-3f) {
        position = landed;
        flags = flags | CollisionFlags::Below;
    } else if (hitGround && travelled <= drop) {
        position = landed;
        flags = flags | CollisionFlags::Below;
        if (landed.y > start.y + 1e-3f) {
            // Stepped onto something too steep: take the move again without climbing.
            position = SlideHorizontal(start, horizontal, flags);
            Vector3 down = position;
            Sweep(down, Vector3(0, -std::max(0.0f, -motion.y), 0), normal, travelled);
            position = down;
        }
    } else {
        // Nothing within the stick distance: fall by the asked amount only.
        Vector3 fall = position;
        Sweep(fall, Vector3(0, -drop, 0), normal, travelled);
        position = fall;
    }
    Vector3 delta = position - start;
    // position is the shape's centre, so the transform takes only the change and keeps its offset
    // from that centre.
    transform()->SetPosition(transform()->position() + delta);
    if (world && isActiveAndEnabled()) world->SyncCollider(*this);
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? delta / dt : Vector3::zero;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    flags_ = flags;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    float dt = Time::deltaTime();
    if (!IsFinite(speed) || !(dt > 0)) return grounded_;
    // At dt 0.02 the fall speed grows by 0.1962 a call, and the minimum of 0.5 below rules until
    // the third airborne call reaches 0.5886. On the ground that minimum keeps Move probing
    // downward, which is how it finds the ground again.
    simpleFall_ = grounded_ ? 0.0f : simpleFall_ + 9.81f * dt;
    Move(Vector3(speed.x * dt, -std::max(simpleFall_, 0.5f) * dt, speed.z * dt));
    return grounded_;
}

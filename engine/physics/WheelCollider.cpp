#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"

REGISTER_STRUCT(JointSpring) {
    FIELDS(spring, damper, targetPosition);
}
REGISTER_STRUCT(WheelFrictionCurve) {
    FIELDS(extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness);
}

REGISTER_COMPONENT(WheelCollider, Collider) {
    FIELDS(center, radius, suspensionDistance, mass, wheelDampingRate, forceAppPointDistance,
           suspensionSpring, forwardFriction, sidewaysFriction, motorTorque, brakeTorque, steerAngle);
}

namespace {

// Below this forward speed slips are measured against it, so that a wheel at
// rest does not divide by zero and the tyre stays calm.
constexpr float kSlipSpeedFloor = 1.0f;
// Share of the slip a wheel may cancel in one step: the wheels of a body pull
// on each other through its rotation, so each takes only part of it.
constexpr float kRelaxation = 0.5f;

float Finite(float v, float fallback = 0.0f) {
    return std::isfinite(v) ? v : fallback;
}

// Smooth step from a to b over t in 0..1, flat at both ends.
float Ease(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t * t * (3.0f - 2.0f * t);
}

// Rises from 0 with full slope and arrives flat at 1: grip builds at once.
float EaseOut(float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return b * t * (2.0f - t);
}

// Effective mass of `body` for a push along `dir` at `rel` (from the centre of mass).
float MassAlong(const btRigidBody& body, const btVector3& rel, const btVector3& dir) {
    btVector3 arm = rel.cross(dir);
    btVector3 turn = body.getInvInertiaTensorWorld() * arm;
    float inv = body.getInvMass() + turn.dot(arm);
    return inv > 0 ? 1.0f / inv : 0.0f;
}

class WheelRay : public btCollisionWorld::ClosestRayResultCallback {
  public:
    WheelRay(const btVector3& from, const btVector3& to, const WheelCollider& wheel, const Rigidbody& body,
             const PhysicsWorld* world)
        : ClosestRayResultCallback(from, to),
          wheel_(wheel),
          body_(body),
          world_(world),
          root_(body.transform()->root()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == 0 || o == body_.bulletBody() ||
            (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
            return false;
        if (o->getUserIndex() != 1 || o->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
            return true;
        btScalar fraction;
        btVector3 n;
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (RayHitsBoxObject(o, m_rayFromWorld, m_rayToWorld, fraction, n) &&
            fraction < m_closestHitFraction && Usable(c)) {
            auto* self = const_cast<WheelRay*>(this);
            self->m_closestHitFraction = fraction;
            self->m_collisionObject = o;
            self->m_hitNormalWorld = n;
            self->m_hitPointWorld = m_rayFromWorld.lerp(m_rayToWorld, fraction);
            self->collider = c;
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
        if (!Usable(c)) return m_closestHitFraction;
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    bool Usable(const Collider* c) const {
        if (!c || c->isTrigger || c->transform()->root() == root_) return false;
        return !world_ || world_->ShouldCollide(wheel_, *c);
    }
    Collider* collider = nullptr;

  private:
    const WheelCollider& wheel_;
    const Rigidbody& body_;
    const PhysicsWorld* world_;
    const Transform* root_;
};

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::abs(Finite(slip));
    float es = std::max(1e-4f, Finite(extremumSlip, 0.4f));
    float as = std::max(es, Finite(asymptoteSlip, 0.8f));
    float ev = Finite(extremumValue, 1.0f), av = Finite(asymptoteValue, 0.5f);
    if (s <= es) return EaseOut(ev, s / es);
    if (s >= as || as <= es) return av;
    return Ease(ev, av, (s - es) / (as - es));
}

WheelCollider::WheelCollider() = default;

float WheelCollider::effectiveRadius() const {
    return std::max(1e-3f, std::abs(Finite(radius, 0.5f)) * scaleY_);
}

float WheelCollider::effectiveTravel() const {
    return std::max(0.0f, Finite(suspensionDistance)) * scaleY_;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = grounded_ ? hit_ : WheelHit{};
    if (grounded_) hit.collider = hitCollider_.get();
    return grounded_ && hit.collider;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    Vector3 up = t->up();
    float extension = grounded_ ? std::max(0.0f, effectiveTravel() - compression_) : effectiveTravel();
    position = t->TransformPoint(center) - up * extension;
    rotation = t->rotation() * Quaternion::Euler(0.0f, Finite(steerAngle), 0.0f) *
               Quaternion::Euler(spinAngle_, 0.0f, 0.0f);
}

void WheelCollider::CaptureMount(Rigidbody& body) {
    Transform* bt = body.transform();
    Transform* t = transform();
    Quaternion inv = Quaternion::Inverse(bt->rotation());
    mountPosition_ = inv * (t->TransformPoint(center) - bt->position());
    mountRotation_ = inv * t->rotation();
    scaleY_ = std::abs(t->lossyScale().y);
    if (!(scaleY_ > 0) || !std::isfinite(scaleY_)) scaleY_ = 1.0f;
}

void WheelCollider::ClearContact() {
    grounded_ = false;
    hit_ = WheelHit{};
    hitCollider_ = nullptr;
    compression_ = 0.0f;
}

bool WheelCollider::CastSuspension(btDynamicsWorld& world, Rigidbody& body, const Vector3& origin,
                                   const Vector3& down, float length) {
    btVector3 from = ToBt(origin), to = ToBt(origin + down * length);
    WheelRay ray(from, to, *this, body, PhysicsWorld::current());
    world.rayTest(from, to, ray);
    if (!ray.collider) return false;
    hitCollider_ = ray.collider;
    hitPoint_ = FromBt(ray.m_hitPointWorld);
    hitNormal_ = FromBt(ray.m_hitNormalWorld).normalized();
    hitDistance_ = ray.m_closestHitFraction * length;
    return true;
}

void WheelCollider::Simulate(btDynamicsWorld& world, Rigidbody& body, float dt, int wheelCount) {
    btRigidBody* rb = body.bulletBody();
    hasPending_ = false;
    if (!rb || !(dt > 0)) return;
    // The mount follows the body's simulated pose, not its (stale) transform.
    btTransform visual =
        rb->getCenterOfMassTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(body.centerOfMass()));
    Quaternion bodyRot = FromBt(visual.getRotation());
    worldOrigin_ = FromBt(visual.getOrigin()) + bodyRot * mountPosition_;
    worldRotation_ = bodyRot * mountRotation_;
    Vector3 up = worldRotation_ * Vector3::up;
    float r = effectiveRadius();
    float travel = effectiveTravel();
    float wheelMass = std::max(1e-3f, std::abs(Finite(mass, 20.0f)));
    float inertia = 0.5f * wheelMass * r * r;
    float motor = Finite(motorTorque);
    float brake = std::isnan(brakeTorque) ? 0.0f : std::max(0.0f, brakeTorque);
    float damping = std::max(0.0f, Finite(wheelDampingRate));
    sprungMass_ = body.isKinematic ? 0.0f
                                   : static_cast<float>(1.0 / std::max<btScalar>(rb->getInvMass(), 1e-9)) /
                                         std::max(1, wheelCount);

    float tyreForceX = 0.0f;
    if (!CastSuspension(world, body, worldOrigin_, up * -1.0f, travel + r)) {
        ClearContact();
    } else {
        grounded_ = true;
        compression_ = std::clamp(travel + r - hitDistance_, 0.0f, travel);
        Quaternion steer = Quaternion::AngleAxis(Finite(steerAngle), up);
        Vector3 n = hitNormal_;
        Vector3 fwd = Vector3::ProjectOnPlane(steer * (worldRotation_ * Vector3::forward), n).normalized();
        Vector3 side = Vector3::Cross(n, fwd).normalized();
        btVector3 rel = ToBt(hitPoint_) - rb->getCenterOfMassPosition();
        Vector3 v = FromBt(rb->getVelocityInLocalPoint(rel));
        if (Rigidbody* ground = hitCollider_ ? hitCollider_->attachedRigidbody() : nullptr)
            if (ground != &body) v -= ground->GetPointVelocity(hitPoint_);
        float vx = Vector3::Dot(v, fwd), vy = Vector3::Dot(v, side);
        float slipSpeed = std::max(std::abs(vx), kSlipSpeedFloor);

        // Suspension: gravity preload plus spring about the target, never pulling.
        float g = std::abs(Vector3::Dot(FromBt(rb->getGravity()), up));
        float target = std::clamp(Finite(suspensionSpring.targetPosition, 0.5f), 0.0f, 1.0f) * travel;
        float closingSpeed = -Vector3::Dot(v, up);
        float load = sprungMass_ * g +
                     std::max(0.0f, Finite(suspensionSpring.spring)) * (compression_ - target) +
                     std::max(0.0f, Finite(suspensionSpring.damper)) * closingSpeed;
        load = std::max(0.0f, load);

        float forwardSlip = (omega_ * r - vx) / slipSpeed;
        float sidewaysSlip = vy / slipSpeed;
        // Combined slip: a wheel that is locked or spinning loses side grip, and the reverse.
        float esX = std::max(1e-3f, Finite(forwardFriction.extremumSlip, 0.4f));
        float esY = std::max(1e-3f, Finite(sidewaysFriction.extremumSlip, 0.2f));
        float sx = forwardSlip / esX, sy = sidewaysSlip / esY;
        float combined = std::sqrt(sx * sx + sy * sy);
        float shareX = combined > 1e-6f ? std::abs(sx) / combined : 0.0f;
        float shareY = combined > 1e-6f ? std::abs(sy) / combined : 0.0f;
        float fxMax = forwardFriction.Evaluate(combined * esX) * shareX *
                      std::max(0.0f, Finite(forwardFriction.stiffness)) * load;
        float fyMax = sidewaysFriction.Evaluate(combined * esY) * shareY *
                      std::max(0.0f, Finite(sidewaysFriction.stiffness)) * load;
        // Never more force than brings the slip to zero within this step (keeps stiff tyres stable).
        float mx = MassAlong(*rb, rel, ToBt(fwd)) / std::max(1, wheelCount);
        float my = MassAlong(*rb, rel, ToBt(side)) / std::max(1, wheelCount);
        float slipVelocity = omega_ * r - vx;
        // A brake that can hold the wheel against the tyre keeps it from spinning back up.
        float spinResponse = brake >= fxMax * r ? 0.0f : r * r / inertia;
        float bodyResponse = mx > 0 ? 1.0f / mx : 0.0f;
        float response = std::max(spinResponse + bodyResponse, 1e-6f);
        float relaxX = kRelaxation * std::abs(slipVelocity) / (dt * response);
        float fx = std::copysign(std::min(fxMax, relaxX), slipVelocity);
        float fy = -std::copysign(std::min(fyMax, kRelaxation * my * std::abs(vy) / dt), vy);
        if (body.isKinematic) fx = fy = load = 0.0f;
        tyreForceX = fx;

        hit_.point = hitPoint_;
        hit_.normal = n;
        hit_.forwardDir = fwd;
        hit_.sidewaysDir = side;
        hit_.force = load;
        hit_.forwardSlip = Finite(forwardSlip);
        hit_.sidewaysSlip = Finite(sidewaysSlip);
        if (!body.isKinematic) {
            Vector3 impulse = (n * load + fwd * fx + side * fy) * dt;
            if (IsFinite(impulse)) {
                pendingImpulse_ = impulse;
                pendingPoint_ = hitPoint_ + up * (Finite(forceAppPointDistance) * scaleY_);
                hasPending_ = true;
            }
        }
    }
    // Spin: motor, the ground's reaction, damping; the brake is applied last and never reverses the spin.
    float spin = omega_ + (motor - tyreForceX * r - damping * omega_) * dt / inertia;
    float brakeStep = brake * dt / inertia;
    if (!std::isfinite(brakeStep) || std::abs(spin) <= brakeStep)
        spin = 0.0f;
    else
        spin -= std::copysign(brakeStep, spin);
    omega_ = std::isfinite(spin) ? spin : 0.0f;
    spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * Mathf::Rad2Deg, 360.0f);
    if (motor != 0.0f) rb->activate();
}

void WheelCollider::ApplyPending(Rigidbody& body) {
    btRigidBody* rb = body.bulletBody();
    // A parked car that went to sleep stays asleep until something wakes it.
    if (!hasPending_ || !rb || !rb->isActive()) return;
    rb->applyImpulse(ToBt(pendingImpulse_), ToBt(pendingPoint_) - rb->getCenterOfMassPosition());
    hasPending_ = false;
}

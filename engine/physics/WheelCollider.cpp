#include "engine/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
// Narrowest extremum a friction curve may have (slip); keeps the curve's slope finite.
constexpr float kMinExtremumSlip = 1e-3f;
// The slip solve stops once its steps are this share of the free slip speed...
constexpr float kSlipSolveTolerance = 1e-5f;
// ...or after this many force evaluations (a float bracket halves to nothing well before).
constexpr int kSlipSolveIterations = 40;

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

float ExtremumSlipOf(const WheelFrictionCurve& curve) {
    return std::max(kMinExtremumSlip, Finite(curve.extremumSlip, 0.4f));
}

// Effective mass of `body` for a push along `dir` at `rel` (from the centre of mass).
float MassAlong(const btRigidBody& body, const btVector3& rel, const btVector3& dir) {
    btVector3 arm = rel.cross(dir);
    btVector3 turn = body.getInvInertiaTensorWorld() * arm;
    float inv = body.getInvMass() + turn.dot(arm);
    return inv > 0 ? 1.0f / inv : 0.0f;
}

// A tyre's force is stiff against the motion it resists: at town speeds a wheel's slip
// settles in a few milliseconds, far less than a fixed step, so a force taken from the
// slip at the start of the step overshoots, and capping it per step keeps the slip far
// above the friction curve and tied to the step length. The step is solved backward
// instead: the slip speed u it ends with must agree with the force it produced,
//     u = uFree - gain * force(|u|) * sign(u),
// where uFree is where the step would end without the tyre and gain is how much slip
// speed a newton of tyre force takes away over the step. The left side minus the right
// rises with |u| while the force does, so below the curve's peak (`peak`) the root is
// unique; past it the tyre slides, and it ends within `cap` * gain of uFree. At a steady
// slip the force balances the drive whatever the step, so the slip follows the curve.
template <class Force>
float SolveSlipSpeed(float uFree, float gain, float peak, float cap, const Force& force) {
    float target = std::abs(uFree);
    if (!(target > 0.0f) || !std::isfinite(target) || !(gain > 0.0f)) return uFree;
    auto excess = [&](float u) { return u + gain * force(u) - target; };
    // The bracket [lo, hi] with excess(lo) < 0 <= excess(hi); no force without slip.
    float lo = 0.0f, below = -target;
    float hi = target, above = std::numeric_limits<float>::quiet_NaN();
    if (peak < target) {
        float atPeak = excess(peak);
        if (atPeak >= 0.0f) {
            hi = peak, above = atPeak;
        } else {
            lo = peak, below = atPeak;
            float sliding = target - gain * cap;
            if (sliding > lo) lo = sliding, below = excess(sliding);
        }
    }
    if (std::isnan(above)) above = excess(hi);
    if (!(below < 0.0f)) return std::copysign(lo, uFree);
    // False position with the Illinois halving: a handful of force evaluations, never leaving the bracket.
    float u = hi, step = hi - lo;
    float tolerance = kSlipSolveTolerance * target;
    for (int i = 0, side = 0; i < kSlipSolveIterations && std::abs(step) > tolerance; ++i) {
        float next = (lo * above - hi * below) / (above - below);
        if (!(next > lo && next < hi)) next = 0.5f * (lo + hi);
        step = next - u;
        u = next;
        float e = excess(u);
        if (e == 0.0f) break;
        if (e < 0.0f) {
            lo = u, below = e;
            if (side < 0) above *= 0.5f;
            side = -1;
        } else {
            hi = u, above = e;
            if (side > 0) below *= 0.5f;
            side = 1;
        }
    }
    return std::copysign(u, uFree);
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

// The tyre's grip under one load, with combined slip: each direction's slip is
// measured in units of its curve's extremum, the two together pick one place on
// the curves and each direction gets its share, so a wheel that is locked or
// spinning loses side grip and the reverse. Forces are magnitudes (N).
class WheelCollider::TyreGrip {
  public:
    TyreGrip(const WheelFrictionCurve& forward, const WheelFrictionCurve& sideways, float load)
        : forward_(forward),
          sideways_(sideways),
          extremumX_(ExtremumSlipOf(forward)),
          extremumY_(ExtremumSlipOf(sideways)),
          loadX_(std::max(0.0f, Finite(forward.stiffness)) * load),
          loadY_(std::max(0.0f, Finite(sideways.stiffness)) * load) {}

    float ForwardForce(float forwardSlip, float sidewaysSlip) const {
        return Share(forward_, extremumX_, loadX_, std::abs(forwardSlip) / extremumX_,
                     std::abs(sidewaysSlip) / extremumY_);
    }
    float SidewaysForce(float forwardSlip, float sidewaysSlip) const {
        return Share(sideways_, extremumY_, loadY_, std::abs(sidewaysSlip) / extremumY_,
                     std::abs(forwardSlip) / extremumX_);
    }
    // Forward slip at which the combined slip reaches the extremum: below it the force rises with slip.
    float ForwardPeak(float sidewaysSlip) const { return extremumX_ * Remaining(sidewaysSlip / extremumY_); }
    float SidewaysPeak(float forwardSlip) const { return extremumY_ * Remaining(forwardSlip / extremumX_); }
    // No slip gives more force than this.
    float forwardCap() const { return loadX_ * Highest(forward_); }
    float sidewaysCap() const { return loadY_ * Highest(sideways_); }

  private:
    static float Share(const WheelFrictionCurve& curve, float extremum, float load, float own, float other) {
        float combined = std::sqrt(own * own + other * other);
        if (!(combined > 1e-12f) || !std::isfinite(combined)) return 0.0f;
        return std::max(0.0f, curve.Evaluate(combined * extremum) * load * own / combined);
    }
    static float Remaining(float otherUnits) {
        return std::sqrt(std::max(0.0f, 1.0f - otherUnits * otherUnits));
    }
    static float Highest(const WheelFrictionCurve& c) {
        return std::max({0.0f, Finite(c.extremumValue, 1.0f), Finite(c.asymptoteValue, 0.5f)});
    }

    const WheelFrictionCurve& forward_;
    const WheelFrictionCurve& sideways_;
    float extremumX_, extremumY_;
    float loadX_, loadY_;
};

// The contact's motion over the ground at the start of a step, along the wheel's forward direction.
struct WheelCollider::TyrePatch {
    float forwardSpeed = 0.0f;  // m/s
    float slipScale = 1.0f;     // slip = slip speed / slipScale
    float sidewaysSlip = 0.0f;
    float forwardMass = 0.0f;  // this wheel's share of the body's mass, pushed forward
};

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::abs(Finite(slip));
    float es = ExtremumSlipOf(*this);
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
    FollowBody(*rb, body);
    int share = std::max(1, wheelCount);
    sprungMass_ = body.isKinematic
                      ? 0.0f
                      : static_cast<float>(1.0 / std::max<btScalar>(rb->getInvMass(), 1e-9)) / share;
    Vector3 up = worldRotation_ * Vector3::up;
    if (CastSuspension(world, body, worldOrigin_, up * -1.0f, effectiveTravel() + effectiveRadius())) {
        RollOnGround(*rb, body, dt, share, up);
    } else {
        ClearContact();
        SpinInTheAir(dt);
    }
    if (!std::isfinite(omega_)) omega_ = 0.0f;
    spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * Mathf::Rad2Deg, 360.0f);
    if (Finite(motorTorque) != 0.0f) rb->activate();
}

void WheelCollider::FollowBody(const btRigidBody& rb, const Rigidbody& body) {
    // The mount follows the body's simulated pose, not its (stale) transform.
    btTransform visual =
        rb.getCenterOfMassTransform() * btTransform(btQuaternion::getIdentity(), -ToBt(body.centerOfMass()));
    Quaternion bodyRot = FromBt(visual.getRotation());
    worldOrigin_ = FromBt(visual.getOrigin()) + bodyRot * mountPosition_;
    worldRotation_ = bodyRot * mountRotation_;
}

float WheelCollider::inertia() const {
    float r = effectiveRadius();
    return 0.5f * std::max(1e-3f, std::abs(Finite(mass, 20.0f))) * r * r;
}

float WheelCollider::driveTorque() const {
    return Finite(motorTorque) - std::max(0.0f, Finite(wheelDampingRate)) * omega_;
}

float WheelCollider::brakeLimit() const {
    return std::isnan(brakeTorque) ? 0.0f : std::max(0.0f, brakeTorque);
}

void WheelCollider::SpinInTheAir(float dt) {
    float i = inertia(), drive = driveTorque(), brake = brakeLimit();
    // The torque that would stop the wheel within the step: the brake holds it when it can
    // supply that, and otherwise slows it without ever reversing it.
    float holding = drive + i * omega_ / dt;
    omega_ = std::abs(holding) <= brake ? 0.0f : omega_ + dt * (drive - std::copysign(brake, holding)) / i;
}

float WheelCollider::SpinAgainstTyre(const TyreGrip& grip, const TyrePatch& patch, float dt, float& force) {
    float i = inertia(), r = effectiveRadius(), drive = driveTorque(), brake = brakeLimit();
    auto magnitude = [&](float u) { return grip.ForwardForce(u / patch.slipScale, patch.sidewaysSlip); };
    float peak = grip.ForwardPeak(patch.sidewaysSlip) * patch.slipScale, cap = grip.forwardCap();
    float bodyGain = patch.forwardMass > 0.0f ? dt / patch.forwardMass : 0.0f;
    auto solve = [&](float uFree, float gain) {
        float u = SolveSlipSpeed(uFree, gain, peak, cap, magnitude);
        force = std::copysign(magnitude(std::abs(u)), u);
        return u;
    };
    float holding = 0.0f;
    if (brake > 0.0f) {
        // Held still, the wheel slips at the ground's speed; the brake holds it when it can
        // supply the torque that keeps it still against the drive and that tyre force.
        float u = solve(-patch.forwardSpeed, bodyGain);
        holding = drive - force * r + i * omega_ / dt;
        if (std::abs(holding) <= brake) {
            omega_ = 0.0f;
            return u;
        }
    }
    float net = drive - std::copysign(brake, holding);
    float u = solve((omega_ + dt * net / i) * r - patch.forwardSpeed, dt * r * r / i + bodyGain);
    float spun = omega_ + dt * (net - force * r) / i;
    omega_ = brake > 0.0f && spun * holding < 0.0f ? 0.0f : spun;
    return u;
}

float WheelCollider::SuspensionLoad(const btRigidBody& rb, const Vector3& contactVelocity,
                                    const Vector3& up) const {
    // Gravity preload plus spring about the target, never pulling.
    float g = std::abs(Vector3::Dot(FromBt(rb.getGravity()), up));
    float target = std::clamp(Finite(suspensionSpring.targetPosition, 0.5f), 0.0f, 1.0f) * effectiveTravel();
    float closingSpeed = -Vector3::Dot(contactVelocity, up);
    float load = sprungMass_ * g + std::max(0.0f, Finite(suspensionSpring.spring)) * (compression_ - target) +
                 std::max(0.0f, Finite(suspensionSpring.damper)) * closingSpeed;
    return std::max(0.0f, load);
}

float WheelCollider::SlideSideways(const TyreGrip& grip, const TyrePatch& patch, float forwardSlip,
                                   float sideSpeed, float sideMass, float dt, float& force) const {
    // No spin sideways, only the body: the same backward solve against its share of the body.
    auto magnitude = [&](float w) { return grip.SidewaysForce(forwardSlip, w / patch.slipScale); };
    float u = SolveSlipSpeed(sideSpeed, sideMass > 0.0f ? dt / sideMass : 0.0f,
                             grip.SidewaysPeak(forwardSlip) * patch.slipScale, grip.sidewaysCap(), magnitude);
    force = -std::copysign(magnitude(std::abs(u)), u);
    return u;
}

void WheelCollider::RollOnGround(btRigidBody& rb, const Rigidbody& body, float dt, int share,
                                 const Vector3& up) {
    grounded_ = true;
    float travel = effectiveTravel();
    compression_ = std::clamp(travel + effectiveRadius() - hitDistance_, 0.0f, travel);
    Quaternion steer = Quaternion::AngleAxis(Finite(steerAngle), up);
    Vector3 n = hitNormal_;
    Vector3 fwd = Vector3::ProjectOnPlane(steer * (worldRotation_ * Vector3::forward), n).normalized();
    Vector3 side = Vector3::Cross(n, fwd).normalized();
    btVector3 rel = ToBt(hitPoint_) - rb.getCenterOfMassPosition();
    Vector3 v = FromBt(rb.getVelocityInLocalPoint(rel));
    if (Rigidbody* ground = hitCollider_ ? hitCollider_->attachedRigidbody() : nullptr)
        if (ground != &body) v -= ground->GetPointVelocity(hitPoint_);
    float load = body.isKinematic ? 0.0f : SuspensionLoad(rb, v, up);

    TyrePatch patch;
    patch.forwardSpeed = Vector3::Dot(v, fwd);
    patch.slipScale = std::max(std::abs(patch.forwardSpeed), kSlipSpeedFloor);
    float sideSpeed = Vector3::Dot(v, side);
    patch.sidewaysSlip = sideSpeed / patch.slipScale;
    // The wheels push the car along together and the suspension takes the pitch they cause,
    // so forward each wheel moves its share of the mass (counting the pitch would let the
    // solve expect more speed than the car gains, and leave the slip tied to the step).
    patch.forwardMass = sprungMass_;
    // Sideways the body also turns about the ground's normal; its roll is the suspension's.
    btVector3 flat = rel - ToBt(n) * rel.dot(ToBt(n));
    float sideMass = MassAlong(rb, flat, ToBt(side)) / share;
    TyreGrip grip(forwardFriction, sidewaysFriction, load);
    float fx = 0.0f, fy = 0.0f;
    float forwardSlip = SpinAgainstTyre(grip, patch, dt, fx) / patch.slipScale;
    float sidewaysSlip =
        SlideSideways(grip, patch, forwardSlip, sideSpeed, sideMass, dt, fy) / patch.slipScale;

    hit_.point = hitPoint_;
    hit_.normal = n;
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;
    hit_.force = load;
    hit_.forwardSlip = Finite(forwardSlip);
    hit_.sidewaysSlip = Finite(sidewaysSlip);
    Vector3 impulse = (n * load + fwd * fx + side * fy) * dt;
    if (body.isKinematic || !IsFinite(impulse)) return;
    pendingImpulse_ = impulse;
    pendingPoint_ = hitPoint_ + up * (Finite(forceAppPointDistance) * scaleY_);
    hasPending_ = true;
}

void WheelCollider::ApplyPending(Rigidbody& body) {
    btRigidBody* rb = body.bulletBody();
    // A parked car that went to sleep stays asleep until something wakes it.
    if (!hasPending_ || !rb || !rb->isActive()) return;
    rb->applyImpulse(ToBt(pendingImpulse_), ToBt(pendingPoint_) - rb->getCenterOfMassPosition());
    hasPending_ = false;
}

/*
 * Exposes a Bullet rigid body as a component. Enabling it hands the component to the current
 * PhysicsWorld, and disabling or destroying it takes it out again. Velocities and forces go
 * straight to the Bullet body, whereas position and rotation go through the Transform. Without a
 * body, velocities read as zero and forces are dropped. Setters turn away non-finite input before
 * changing anything, and inertia changes are only recorded here, with syncedMass_ reset to mark
 * them as pending.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(ForceMode, "Force", "Acceleration", "Impulse", "VelocityChange");
REGISTER_ENUM(RigidbodyInterpolation, "None", "Interpolate", "Extrapolate");
REGISTER_ENUM(CollisionDetectionMode, "Discrete", "Continuous", "ContinuousDynamic", "ContinuousSpeculative");

// Constraint names carry their bit values, so files may give either the name or the sum.
[[maybe_unused]] static const bool constraintsRegistered = [] {
    TypeRegistry::RegisterEnum<RigidbodyConstraints>(
        "RigidbodyConstraints",
        {"None", "FreezePositionX", "FreezePositionY", "FreezePositionZ", "FreezeRotationX",
         "FreezeRotationY", "FreezeRotationZ", "FreezePosition", "FreezeRotation", "FreezeAll"});
    auto* info = const_cast<EnumInfo*>(reflection::EnumInfoOf<RigidbodyConstraints>());
    // One value per name, in the same order, so this must follow the registration above. The last
    // three are sums: 14 = 2 + 4 + 8, 112 = 16 + 32 + 64 and 126 = 14 + 112.
    info->values = {0, 2, 4, 8, 16, 32, 64, 14, 112, 126};
    return true;
}();

REGISTER_COMPONENT(Rigidbody, Component) {
    FIELDS(mass, drag, angularDrag, useGravity, isKinematic, detectCollisions, maxAngularVelocity,
           sleepThreshold, constraints, interpolation, collisionDetectionMode);
    METHODS(Sleep, WakeUp);
}

namespace {
constexpr float kMinMass = 1e-7f;
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world may have gone or been replaced before this component, so world_ is used only while
    // it is still the current one.
    if (registered_ && world_ && PhysicsWorld::current() == world_) world_->RemoveBody(*this);
}

void Rigidbody::Awake() {}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (registered_ && world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

void Rigidbody::WarnOnce(const std::string& message) const {
    // One flag covers all messages, so after a rejected force a later bad position on the same
    // body is ignored silently.
    if (warned_) return;
    warned_ = true;
    Debug::LogWarning("Rigidbody on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "' " +
                      message);
}

float Rigidbody::SafeMass() const {
    // Tiny positive masses rise to kMinMass, while zero, negative, infinite and NaN masses become
    // 1e-3. The result is therefore always finite and above zero.
    if (!std::isfinite(mass) || mass < kMinMass) return std::isfinite(mass) && mass > 0 ? kMinMass : 1e-3f;
    return mass;
}

bool Rigidbody::CanAcceptForces(const Vector3& v, const char* what) const {
    // Checked before the body, so bad input is reported even on a kinematic or bodiless component.
    // A true result guarantees that body_ is set, which callers rely on when they dereference it.
    if (!IsFinite(v)) {
        WarnOnce(std::string("ignored a non-finite ") + what);
        return false;
    }
    return body_ && !isKinematic;
}

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : Vector3::zero;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!IsFinite(v)) return WarnOnce("ignored a non-finite velocity");
    if (!body_) return;
    // Bullet does not apply the linear factor when a velocity is set, so it is multiplied in here;
    // an axis with factor 0 gets no velocity.
    body_->setLinearVelocity(ToBt(v) * body_->getLinearFactor());
    // Setting zero does not wake a sleeping body.
    if (v.sqrMagnitude() > 0) body_->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!IsFinite(w)) return WarnOnce("ignored a non-finite angular velocity");
    if (!body_) return;
    // Shortens the vector but keeps its direction: with a limit of 7, a spin of 10 becomes 7. A
    // negative limit counts as 0.
    Vector3 clamped = Vector3::ClampMagnitude(w, std::max(0.0f, maxAngularVelocity));
    body_->setAngularVelocity(ToBt(clamped) * body_->getAngularFactor());
    if (w.sqrMagnitude() > 0) body_->activate();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!IsFinite(local)) return WarnOnce("ignored a non-finite centre of mass");
    // Saved before the overwrite because the world is given the previous centre to move from.
    Vector3 old = centerOfMass_;
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (world_ && body_ && !(old == local)) world_->MoveCenterOfMass(*this, old);
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    if (world_ && body_) world_->UseAutomaticCenterOfMass(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_) return FromBt(body_->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

Vector3 Rigidbody::inertiaTensor() const {
    if (inertiaSet_) return inertiaOverride_;
    if (!body_) return Vector3::one;
    btVector3 inv = body_->getInvInertiaDiagLocal();
    // Bullet stores inverse inertia, where 0 means the axis can't be turned by torque. Such an
    // axis is reported as 0, which avoids a division by zero.
    auto inverse = [](btScalar x) { return x > 0 ? 1.0f / static_cast<float>(x) : 0.0f; };
    return Vector3(inverse(inv.x()), inverse(inv.y()), inverse(inv.z()));
}

void Rigidbody::SetInertiaTensor(const Vector3& tensor) {
    if (!IsFinite(tensor) || tensor.x < 0 || tensor.y < 0 || tensor.z < 0)
        return WarnOnce("ignored an inertia tensor that is negative or not finite");
    inertiaOverride_ = tensor;
    inertiaSet_ = true;
    syncedMass_ = -1.0f;  // re-applied before the next step
}

void Rigidbody::ResetInertiaTensor() {
    inertiaSet_ = false;
    // SafeMass() never returns a negative number, so -1 can't be mistaken for a real mass.
    syncedMass_ = -1.0f;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
void Rigidbody::SetPosition(const Vector3& p) {
    if (!IsFinite(p)) return WarnOnce("ignored a non-finite position");
    transform()->SetPosition(p);
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}
void Rigidbody::SetRotation(const Quaternion& q) {
    if (!IsFinite(q)) return WarnOnce("ignored a non-finite rotation");
    transform()->SetRotation(q);
}
void Rigidbody::MovePosition(const Vector3& p) {
    // Takes effect on the Transform at once, exactly like SetPosition; no velocity is derived from
    // the move.
    SetPosition(p);
}
void Rigidbody::MoveRotation(const Quaternion& q) {
    SetRotation(q);
}

Vector3 Rigidbody::ScaledByMode(const Vector3& v, ForceMode mode) const {
    // Force and impulse act on mass; acceleration and velocity change ignore it.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) return v * SafeMass();
    return v;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CanAcceptForces(force, "force")) return;
    btVector3 f = ToBt(ScaledByMode(force, mode));
    // Forces accumulate and act over the next simulation step, while impulses change the velocity
    // immediately.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body_->applyCentralForce(f);
    else
        body_->applyCentralImpulse(f);
    // A sleeping body is not integrated, so without this the push would have no visible effect.
    body_->activate();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CanAcceptForces(torque, "torque")) return;
    Vector3 t = torque;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Scale in the body's principal frame so that the change in spin is exactly `torque`.
        Quaternion r = FromBt(body_->getCenterOfMassTransform().getRotation());
        Vector3 local = Quaternion::Inverse(r) * torque;
        // With no rotation and inertia (2, 4, 5), a requested (0, 3, 0) becomes a torque of (0,
        // 12, 0), and 12 / 4 gives back 3.
        t = r * Vector3::Scale(local, inertiaTensor());
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body_->applyTorque(ToBt(t));
    else
        body_->applyTorqueImpulse(ToBt(t));
    body_->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!CanAcceptForces(force, "force") || !IsFinite(position)) return;
    btVector3 f = ToBt(ScaledByMode(force, mode));
    // Bullet expects the offset from the centre of mass in world axes, not a world position. This
    // lever arm is what adds spin to the push.
    btVector3 rel = ToBt(position) - body_->getCenterOfMassPosition();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body_->applyForce(f, rel);
    else
        body_->applyImpulse(f, rel);
    body_->activate();
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) ||
        !std::isfinite(upwardsModifier) || !IsFinite(explosionPosition)) {
        WarnOnce("ignored an explosion with non-finite values");
        return;
    }
    if (!body_ || isKinematic) return;
    Vector3 com = worldCenterOfMass();
    // Lowering the origin tilts the push upwards. Only the direction uses it; range and falloff
    // are measured from the real explosion position.
    Vector3 origin = explosionPosition - Vector3::up * upwardsModifier;
    float distance = Vector3::Distance(com, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // Falls linearly to zero at the edge: radius 10 and distance 4 leave 0.6 of the force. A
    // radius of zero or less means unlimited range at full strength.
    float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    Vector3 dir = (com - origin).normalized();
    // A centre of mass exactly at the origin has no direction away from it, so it is pushed up.
    if (dir.sqrMagnitude() == 0) dir = Vector3::up;
    AddForce(dir * (explosionForce * falloff), mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!body_) return Vector3::zero;
    // Adds the part due to spin at this offset to the linear velocity, so points away from the
    // centre can move faster or slower than it.
    return FromBt(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

Vector3 Rigidbody::GetRelativePointVelocity(const Vector3& localPoint) const {
    return GetPointVelocity(transform()->TransformPoint(localPoint));
}

void Rigidbody::Sleep() {
    if (body_ && !isKinematic) {
        // Velocities are cleared first so that the body doesn't resume its old motion when woken.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    // The true forces activation; without it Bullet ignores the call for kinematic bodies.
    if (body_) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return body_ && !body_->isActive();
}

#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

REGISTER_COMPONENT(Joint, Component) {
    FIELDS(connectedBody, anchor, axis, connectedAnchor, autoConfigureConnectedAnchor, breakForce,
           breakTorque, enableCollision);
}

Joint::Joint() = default;

Joint::~Joint() {
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->RemoveJoint(*this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) {
        w->AddJoint(*this);
        registered_ = true;
    }
}

void Joint::OnDisable() {
    if (!registered_) return;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->RemoveJoint(*this);
    registered_ = false;
}

void Joint::OnDestroy() {
    OnDisable();
}

Rigidbody* Joint::ownBody() const {
    return GetComponent<Rigidbody>();
}

Vector3 Joint::worldAnchor() const {
    return transform()->TransformPoint(anchor);
}

Vector3 Joint::worldConnectedAnchor() const {
    Rigidbody* other = connectedBody.get();
    return other ? other->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
}

void Joint::ConfigureConnectedAnchor() {
    Rigidbody* other = connectedBody.get();
    if (configured_ && configuredFor_ == other) return;
    configured_ = true;
    configuredFor_ = other;
    if (!autoConfigureConnectedAnchor) return;
    Vector3 world = worldAnchor();
    connectedAnchor = other ? other->transform()->InverseTransformPoint(world) : world;
}

btTransform Joint::FrameFor(btRigidBody* body, const Vector3& worldPivot) const {
    Vector3 ax = transform()->TransformDirection(axis).normalized();
    if (ax.sqrMagnitude() == 0) ax = transform()->right();
    btTransform world(ToBt(Quaternion::FromToRotation(Vector3::right, ax)), ToBt(worldPivot));
    return body ? body->getCenterOfMassTransform().inverse() * world : world;
}

std::unique_ptr<btTypedConstraint> Joint::BuildConstraint(btRigidBody&, btRigidBody*) {
    return nullptr;
}

void Joint::PreStep(PhysicsWorld& world, float) {
    ConfigureConnectedAnchor();
    Rigidbody* a = ownBody();
    Rigidbody* b = connectedBody.get();
    bool valid = a && a->bulletBody() && (!b || b->bulletBody());
    if (constraint_ && (!valid || builtA_ != a || builtB_ != b || builtEpoch_ != world.structureEpoch()))
        Release(world);
    if (constraint_ || !valid) return;
    constraint_ = BuildConstraint(*a->bulletBody(), b ? b->bulletBody() : nullptr);
    if (!constraint_) return;
    if (std::isfinite(breakForce))
        constraint_->setBreakingImpulseThreshold(breakForce * world.lastStepDelta());
    world.bulletWorld().addConstraint(constraint_.get(), !enableCollision);
    a->bulletBody()->activate();
    builtA_ = a;
    builtB_ = b;
    builtEpoch_ = world.structureEpoch();
}

bool Joint::CheckBroken() {
    return constraint_ && !constraint_->isEnabled();
}

void Joint::Release(PhysicsWorld& world) {
    if (!constraint_) return;
    world.bulletWorld().removeConstraint(constraint_.get());
    constraint_.reset();
    builtA_ = builtB_ = nullptr;
}

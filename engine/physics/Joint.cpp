/*
 * Keeps a Bullet constraint matched to the joint's bodies. Enabling registers the joint with the
 * world; PreStep then settles the connected anchor, drops a constraint that no longer fits and
 * builds a new one through the derived class's BuildConstraint. Rest frames outlive a rebuild
 * caused by a changed body structure, but are forgotten when the bodies themselves change. The
 * constraint is owned here while the Bullet world refers to it, so it must leave that world before
 * it is freed.
 */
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
    // Cleared so that the destructor, or OnDestroy after a disable, does not remove the joint
    // twice.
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
    // A null body means the world, so configuredFor_ alone could not tell "done for the world"
    // from "not done yet".
    if (configured_ && configuredFor_ == other) return;
    configured_ = true;
    configuredFor_ = other;
    if (!autoConfigureConnectedAnchor) return;
    Vector3 world = worldAnchor();
    connectedAnchor = other ? other->transform()->InverseTransformPoint(world) : world;
}

namespace {
// A body's pose as its transform has it, from the Bullet body's centre-of-mass pose.
btTransform VisualPose(const btRigidBody& body, const Rigidbody& owner) {
    // With the centre of mass at (0, 1, 0) in an unrotated body, a Bullet position of (0, 3, 0)
    // gives a transform position of (0, 2, 0).
    return body.getCenterOfMassTransform() *
           btTransform(btQuaternion::getIdentity(), -ToBt(owner.centerOfMass()));
}
}  // namespace

void Joint::RestFrames(btRigidBody& a, btRigidBody* b, btTransform& frameA, btTransform& frameB) {
    // The user pointer must hold the owning Rigidbody, as it is dereferenced below without a
    // check.
    const Rigidbody* ownerA = static_cast<const Rigidbody*>(a.getUserPointer());
    const Rigidbody* ownerB = b ? static_cast<const Rigidbody*>(b->getUserPointer()) : nullptr;
    if (!restKnown_) {
        Vector3 ax = transform()->TransformDirection(axis).normalized();
        // A zero axis has no direction, so the object's own right stands in for it.
        if (ax.sqrMagnitude() == 0) ax = transform()->right();
        btTransform pivot(ToBt(Quaternion::FromToRotation(Vector3::right, ax)), ToBt(worldAnchor()));
        restA_ = VisualPose(a, *ownerA).inverse() * pivot;
        restB_ = b ? VisualPose(*b, *ownerB).inverse() * pivot : pivot;
        restKnown_ = true;
    }
    auto fromCenter = [](const Rigidbody& owner) {
        return btTransform(btQuaternion::getIdentity(), -ToBt(owner.centerOfMass()));
    };
    // Bullet wants frames relative to the centre of mass. A pivot at x = -0.5 from the transform
    // lands at -0.75 once the centre of mass moves to 0.25, the same spot on the body.
    frameA = fromCenter(*ownerA) * restA_;
    frameB = b ? fromCenter(*ownerB) * restB_ : restB_;
}

std::unique_ptr<btTypedConstraint> Joint::BuildConstraint(btRigidBody&, btRigidBody*) {
    return nullptr;
}

bool Joint::StructureChanged() const {
    return builtStructureA_ != builtA_->structureVersion() ||
           (builtB_ && builtStructureB_ != builtB_->structureVersion());
}

void Joint::PreStep(PhysicsWorld& world, float) {
    ConfigureConnectedAnchor();
    Rigidbody* a = ownBody();
    Rigidbody* b = connectedBody.get();
    bool valid = a && a->bulletBody() && (!b || b->bulletBody());
    // Pointers are compared before StructureChanged follows them, so a body that has been swapped
    // out is not dereferenced through builtA_ or builtB_.
    if (constraint_ && (!valid || builtA_ != a || builtB_ != b))
        Release(world);
    else if (constraint_ && StructureChanged())
        Unbuild(world);
    if (constraint_ || !valid) return;
    constraint_ = BuildConstraint(*a->bulletBody(), b ? b->bulletBody() : nullptr);
    if (!constraint_) return;
    // Bullet breaks on impulse, so force is multiplied by the step: 100 at 0.02 s gives 2. An
    // infinite force keeps Bullet's default threshold.
    if (std::isfinite(breakForce))
        constraint_->setBreakingImpulseThreshold(breakForce * world.lastStepDelta());
    world.bulletWorld().addConstraint(constraint_.get(), !enableCollision);
    a->bulletBody()->activate();
    builtA_ = a;
    builtB_ = b;
    builtStructureA_ = a->structureVersion();
    builtStructureB_ = b ? b->structureVersion() : 0;
}

bool Joint::CheckBroken() {
    // Bullet disables a constraint whose impulse passes the threshold but leaves it in the world,
    // so the flag tells that it broke.
    return constraint_ && !constraint_->isEnabled();
}

void Joint::Unbuild(PhysicsWorld& world) {
    if (!constraint_) return;
    world.bulletWorld().removeConstraint(constraint_.get());
    constraint_.reset();
    builtA_ = builtB_ = nullptr;
}

void Joint::Release(PhysicsWorld& world) {
    Unbuild(world);
    restKnown_ = false;
}

/*
 * Ties a collider's enabled state to its place in the physics world and answers questions about
 * its pose and extent. Enabling hands the collider to the current PhysicsWorld, which as a friend
 * keeps the shape and the synced fields here; disabling or destroying takes it out again. Derived
 * colliders supply the shape, and they share the size check and the single warning flag below.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(Collider, Behaviour) {
    FIELDS(isTrigger, material);
}

Collider::Collider() = default;

Collider::~Collider() {
    // Comparing with the current world first means world_ is not dereferenced once that world has
    // been replaced or is gone.
    if (registered_ && world_ && PhysicsWorld::current() == world_) world_->RemoveCollider(*this);
}

void Collider::Awake() {}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (registered_ && world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    OnDisable();
}

std::unique_ptr<btCollisionShape> Collider::BuildShape(const Vector3&) const {
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? GetComponentInParent<Rigidbody>() : nullptr;
}

Vector3 Collider::shapeWorldPosition() const {
    return transform()->TransformPoint(shapeCenter());
}

Quaternion Collider::shapeWorldRotation() const {
    // The shape's own rotation is applied first, inside the object's frame, so the order of the
    // factors matters.
    return transform()->rotation() * shapeRotation();
}

Bounds Collider::bounds() const {
    std::unique_ptr<btCollisionShape> temporary;
    const btCollisionShape* shape = shape_.get();
    Vector3 scale = transform()->lossyScale();
    // Fields changed by script since the last sync still count.
    if (!shape || !registered_ || shapeKey() != syncedKey_ || scale != syncedScale_) {
        // The rebuilt shape lives only for this call; shape_ stays as it is, since the world may
        // still be using it.
        temporary = BuildShape(scale);
        shape = temporary.get();
    }
    if (!shape) return Bounds(transform()->position(), Vector3::zero);
    btVector3 lo, hi;
    shape->getAabb(ToBt(shapeWorldPosition(), shapeWorldRotation()), lo, hi);
    Bounds b;
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

void Collider::WarnOnce(const char* message) const {
    // One flag covers every message, so after a first warning a different problem on the same
    // collider stays silent.
    if (warned_) return;
    warned_ = true;
    Debug::LogWarning(type().name + " on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "' " + message);
}

float Collider::SaneSize(float value, float fallback, const char* what) const {
    if (std::isfinite(value) && value > 0.0f) return value;
    // A size of -2 becomes 2, while zero, NaN and infinity fall through to the fallback.
    if (std::isfinite(value) && value < 0.0f) {
        WarnOnce((std::string("has a negative ") + what + "; using its absolute value").c_str());
        return -value;
    }
    WarnOnce((std::string("has an unusable ") + what + "; using a small default").c_str());
    return fallback;
}

#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;
class Rigidbody;
class PhysicsWorld;
struct RaycastHit;

// Base of every shape that takes part in the physics world. Solid colliders
// under a Rigidbody become part of that body; all others (static geometry,
// triggers, character controllers) are objects of their own.
class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Ref<PhysicMaterial> material;

    // World-space box around the collider (empty at the object's position when it has no shape).
    Bounds bounds() const;
    // The nearest active Rigidbody on this object or above it.
    Rigidbody* attachedRigidbody() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- physics bookkeeping, used by PhysicsWorld ----
    // Fingerprint of the fields that shape the collider; a change rebuilds the shape.
    using ShapeKey = std::array<float, 8>;
    virtual ShapeKey shapeKey() const { return {}; }
    // The Bullet shape for the current fields and `scale` (the lossy scale), in the
    // collider's own frame; null for colliders without a solid shape.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const;
    // Offset and rotation of that frame from the transform, unscaled.
    virtual Vector3 shapeCenter() const { return Vector3::zero; }
    virtual Quaternion shapeRotation() const { return Quaternion::identity; }
    // Colliders that never merge into a body's compound (controllers, wheels).
    virtual bool standsAlone() const { return false; }
    virtual bool hasShape() const { return true; }
    // Colliders whose Bullet object is kinematic even without a body.
    virtual bool isKinematicObject() const { return false; }

    // World pose of the shape frame.
    Vector3 shapeWorldPosition() const;
    Quaternion shapeWorldRotation() const;

    // The collider's own Bullet object (null inside a body's compound or outside the world).
    const btCollisionObject* bulletObject() const { return object_.get(); }

  protected:
    // Logs `message` once for this collider.
    void WarnOnce(const char* message) const;
    // A positive, finite size; anything else warns once and gives `fallback`.
    float SaneSize(float value, float fallback, const char* what) const;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    Transform* transform_ = nullptr;  // the object's transform, kept while in the world
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object when not part of a body
    Rigidbody* body_ = nullptr;                  // body whose compound holds the shape
    uint32_t registration_ = 0;                  // changes each time the collider joins the world
    uint64_t syncedVersion_ = ~uint64_t{0};
    ShapeKey syncedKey_{};
    Vector3 syncedScale_;
    bool syncedTrigger_ = false;
    bool registered_ = false;
    mutable bool warned_ = false;
};

#pragma once

#include <cstdint>
#include <memory>

#include <LinearMath/btTransform.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTypedConstraint;
class PhysicsWorld;

// Links the Rigidbody on this object to `connectedBody` (or to a fixed point in
// the world when that is empty). Bodies can be connected and disconnected at
// any time; the link is rebuilt before the next step.
class Joint : public Component {
  public:
    Joint();
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;  // in this object's local space
    Vector3 axis{1.0f, 0.0f, 0.0f};
    Vector3 connectedAnchor;  // in the connected body's local space (world space without one)
    bool autoConfigureConnectedAnchor = true;
    float breakForce = Mathf::Infinity;
    float breakTorque = Mathf::Infinity;
    bool enableCollision = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- used by PhysicsWorld ----
    // Keeps the Bullet side in step with the fields before each step.
    virtual void PreStep(PhysicsWorld& world, float dt);
    // True when the link broke during the last step.
    bool CheckBroken();
    void Release(PhysicsWorld& world);

  protected:
    // The Bullet constraint between `a` and `b` (b null: the world); null for joints done by hand.
    virtual std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b);
    Rigidbody* ownBody() const;
    Vector3 worldAnchor() const;
    Vector3 worldConnectedAnchor() const;
    // Pivot frame at the anchor, X along `axis`, expressed in a body's centre-of-mass frame.
    btTransform FrameFor(btRigidBody* body, const Vector3& worldPivot) const;

    std::unique_ptr<btTypedConstraint> constraint_;

  private:
    void ConfigureConnectedAnchor();
    Rigidbody* builtA_ = nullptr;
    Rigidbody* builtB_ = nullptr;
    Rigidbody* configuredFor_ = nullptr;
    uint64_t builtEpoch_ = 0;
    bool configured_ = false;
    bool registered_ = false;
};

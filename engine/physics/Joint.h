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
    // True while this joint's constraint is built on `body`.
    bool Links(const Rigidbody& body) const { return constraint_ && (builtA_ == &body || builtB_ == &body); }
    // Drops the constraint; the next build takes its rest pose from the bodies' poses then.
    void Release(PhysicsWorld& world);
    const btTypedConstraint* bulletConstraint() const { return constraint_.get(); }

  protected:
    // The Bullet constraint between `a` and `b` (b null: the world); null for joints done by hand.
    virtual std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b);
    Rigidbody* ownBody() const;
    Vector3 worldAnchor() const;
    Vector3 worldConnectedAnchor() const;
    // The pivot frames (at the anchor, X along `axis`) in the centre-of-mass frames of `a`
    // and `b` (the world without b). They are taken from the poses when the link is made and
    // kept while it joins the same bodies, so a rebuild after a body's shape or centre of mass
    // changed keeps the pose the joint rests in.
    void RestFrames(btRigidBody& a, btRigidBody* b, btTransform& frameA, btTransform& frameB);

    std::unique_ptr<btTypedConstraint> constraint_;

  private:
    void ConfigureConnectedAnchor();
    bool StructureChanged() const;
    // Removes the constraint from the world, keeping the rest frames.
    void Unbuild(PhysicsWorld& world);

    Rigidbody* builtA_ = nullptr;
    Rigidbody* builtB_ = nullptr;
    Rigidbody* configuredFor_ = nullptr;
    uint64_t builtStructureA_ = 0;
    uint64_t builtStructureB_ = 0;
    // Rest frames relative to the bodies' transforms (A's, and B's or the world's).
    btTransform restA_;
    btTransform restB_;
    bool restKnown_ = false;
    bool configured_ = false;
    bool registered_ = false;
};

#pragma once

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include <vector>

class Rigidbody;
class WheelCollider;

// The wheels of one body, run by Bullet as one action per step.
class WheelSet : public btActionInterface {
  public:
    explicit WheelSet(Rigidbody& body) : body_(body) {}

    Rigidbody& body() const { return body_; }
    std::vector<WheelCollider*>& wheels() { return wheels_; }

    void updateAction(btCollisionWorld* world, btScalar dt) override;
    void debugDraw(btIDebugDraw*) override {}

  private:
    Rigidbody& body_;
    std::vector<WheelCollider*> wheels_;
};

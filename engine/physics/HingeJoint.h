#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"
#include "engine/physics/JointSpring.h"

// Turns about `axis` through the anchor, optionally limited and motor-driven.
class HingeJoint : public Joint {
  public:
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;
    bool useSpring = false;
    JointSpring spring;

  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b) override;
};

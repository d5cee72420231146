#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"

// A ragdoll joint: twist about `axis` between the low and high limits, swing
// about `swingAxis` and the third axis within the two swing limits.
class CharacterJoint : public Joint {
  public:
    Vector3 swingAxis{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwistLimit{-20.0f};
    SoftJointLimit highTwistLimit{70.0f};
    SoftJointLimit swing1Limit{40.0f};
    SoftJointLimit swing2Limit{40.0f};
    bool enableProjection = false;
    float projectionDistance = 0.1f;
    float projectionAngle = 180.0f;

  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b) override;
};

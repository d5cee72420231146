/*
 * Builds a Bullet hinge from the shared rest frames, adding limits and a motor when they are
 * switched on.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_STRUCT(JointLimits) {
    FIELDS(min, max, bounciness);
}
REGISTER_STRUCT(JointMotor) {
    FIELDS(targetVelocity, force, freeSpin);
}

REGISTER_COMPONENT(HingeJoint, Joint) {
    FIELDS(useLimits, limits, useMotor, motor, useSpring, spring);
}

std::unique_ptr<btTypedConstraint> HingeJoint::BuildConstraint(btRigidBody& a, btRigidBody* b) {
    btTransform frameA, frameB;
    RestFrames(a, b, frameA, frameB);
    // Bullet hinges turn about the frame's Z axis; ours turn about X.
    btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Turning -90 degrees about Y sends the frame's Z to -X; the opposite sign would reverse the
    // sense of limits and motor.
    auto hinge = std::make_unique<btHingeConstraint>(a, other, frameA * toZ, frameB * toZ);
    // Both frames come from one pivot, so angle 0 is the rest pose and the limits count from
    // there.
    if (useLimits) hinge->setLimit(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
    if (useMotor) hinge->enableAngularMotor(true, motor.targetVelocity * Mathf::Deg2Rad, motor.force);
    return hinge;
}

#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FixedJoint, Joint) {}

std::unique_ptr<btTypedConstraint> FixedJoint::BuildConstraint(btRigidBody& a, btRigidBody* b) {
    Vector3 pivot = worldAnchor();
    btTransform frameA = FrameFor(&a, pivot);
    btTransform frameB = FrameFor(b, pivot);
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    return std::make_unique<btFixedConstraint>(a, other, frameA, frameB);
}

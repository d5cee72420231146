/*
 * Welds two bodies, or one body and the world, by giving Bullet the rest frames that Joint
 * recorded, so a rebuild does not shift the held pose.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FixedJoint, Joint) {}

std::unique_ptr<btTypedConstraint> FixedJoint::BuildConstraint(btRigidBody& a, btRigidBody* b) {
    btTransform frameA, frameB;
    RestFrames(a, b, frameA, frameB);
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    return std::make_unique<btFixedConstraint>(a, other, frameA, frameB);
}

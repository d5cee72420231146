/*
 * Turns the joint's angle limits into a Bullet cone-twist constraint, hung on the rest frames that
 * Joint keeps between rebuilds.
 */
#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_STRUCT(SoftJointLimit) {
    FIELDS(limit, bounciness, contactDistance);
}

REGISTER_COMPONENT(CharacterJoint, Joint) {
    FIELDS(swingAxis, lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit, enableProjection,
           projectionDistance, projectionAngle);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::BuildConstraint(btRigidBody& a, btRigidBody* b) {
    btTransform frameA, frameB;
    RestFrames(a, b, frameA, frameB);
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto cone = std::make_unique<btConeTwistConstraint>(a, other, frameA, frameB);
    // The sign is dropped and the angle held to 1 to 177 degrees, so a limit of 0 still leaves 1
    // degree of play.
    auto rad = [](float degrees) { return std::clamp(std::abs(degrees), 1.0f, 177.0f) * Mathf::Deg2Rad; };
    // Bullet takes a single twist span for both directions: limits of -20 and 70 become 70 each
    // way.
    float twist = std::max(std::abs(lowTwistLimit.limit), std::abs(highTwistLimit.limit));
    cone->setLimit(rad(swing2Limit.limit), rad(swing1Limit.limit), rad(twist));
    return cone;
}

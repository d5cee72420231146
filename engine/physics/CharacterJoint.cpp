#include "engine/physics/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_STRUCT(SoftJointLimit) {
    type.Field("limit", &SoftJointLimit::limit)
        .Field("bounciness", &SoftJointLimit::bounciness)
        .Field("contactDistance", &SoftJointLimit::contactDistance);
}

REGISTER_COMPONENT(CharacterJoint, Joint) {
    type.Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("enableProjection", &CharacterJoint::enableProjection)
        .Field("projectionDistance", &CharacterJoint::projectionDistance)
        .Field("projectionAngle", &CharacterJoint::projectionAngle);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::BuildConstraint(btRigidBody& a, btRigidBody* b) {
    btTransform frameA, frameB;
    RestFrames(a, b, frameA, frameB);
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    auto cone = std::make_unique<btConeTwistConstraint>(a, other, frameA, frameB);
    auto rad = [](float degrees) { return std::clamp(std::abs(degrees), 1.0f, 177.0f) * Mathf::Deg2Rad; };
    float twist = std::max(std::abs(lowTwistLimit.limit), std::abs(highTwistLimit.limit));
    cone->setLimit(rad(swing2Limit.limit), rad(swing1Limit.limit), rad(twist));
    return cone;
}

#pragma once

#include "engine/physics/Joint.h"

// Holds the two bodies in the relative pose they had when the link was made.
class FixedJoint : public Joint {
  protected:
    std::unique_ptr<btTypedConstraint> BuildConstraint(btRigidBody& a, btRigidBody* b) override;
};

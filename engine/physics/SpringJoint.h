#pragma once

#include "engine/physics/Joint.h"

// Pulls the two anchors together once they are more than `maxDistance` apart
// (and apart when closer than `minDistance`), with a damper along the line.
class SpringJoint : public Joint {
  public:
    float spring = 2.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float tolerance = 0.025f;

    void PreStep(PhysicsWorld& world, float dt) override;
};

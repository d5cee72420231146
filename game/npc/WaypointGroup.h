#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// A patrol route made of its children.
class WaypointGroup : public Behaviour {
  public:
    std::vector<Ref<Transform>> wayPoints;
    bool drawWaypoints = true;
    Ref<Transform> myTransform;

    void Start() override;
};

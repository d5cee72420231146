#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Debug aid: logs the angle between two transforms.
class AngleCalculator : public ::Behaviour {
  public:
    Ref<::Transform> A;
    Ref<::Transform> B;

    void Update() override;
};

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Activates its direct children by distance, in batches.
class ChildActivationOnDistance : public ::Behaviour {
  public:
    float workingDistanceForChilds = 400.0f;
    std::vector<Ref<::GameObject>> childList;
    int jumpIndex = 0;
    int jump = 20;

    void Awake() override;
    void Update() override;
};

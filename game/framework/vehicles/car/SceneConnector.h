#pragma once

#include "engine/core/Behaviour.h"

namespace car {

// Scene switcher of the car kit; survives loads.
class SceneConnector : public ::Behaviour {
  public:
    int actualLevel = 1;

    void LoadLevel(int index);

    void Start() override;
    void Update() override;
};

}  // namespace car

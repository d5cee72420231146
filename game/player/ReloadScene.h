#pragma once

#include "engine/core/Behaviour.h"

// Reloads the running scene.
class ReloadScene : public Behaviour {
  public:
    void Update() override;
    void OnGUI() override;
    // Loads the active scene again from the start.
    void Reload();
};

#pragma once

#include "engine/core/Behaviour.h"

// Keeps the minimap centred on the engine's main camera.
class MiniMapInformer : public ::Behaviour {
  public:
    void Update() override;
};

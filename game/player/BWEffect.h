#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Black-and-white look of the camera image.
class BWEffect : public Behaviour {
  public:
    float intensity = 0.0f;
    Ref<Material> material;
};

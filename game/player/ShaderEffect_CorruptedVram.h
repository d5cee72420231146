#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

// Corrupted-memory look of the camera image.
class ShaderEffect_CorruptedVram : public Behaviour {
  public:
    float shift = 10.0f;
    Ref<Texture> texture;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

// Compute-shader test; nothing calls it.
class ShaderToTexture : public Behaviour {
  public:
    Ref<Shader> shader;
};

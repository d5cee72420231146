#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"

// A compute-shader trial. Our renderer has no compute stage, so RunShader reports that and does nothing.
class ShaderToTexture : public Behaviour {
  public:
    Ref<Shader> shader;

    void RunShader();
};

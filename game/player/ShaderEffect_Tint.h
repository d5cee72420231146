#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: scales the picture's brightness (y) and its two colour-difference channels (u, v).
class ShaderEffect_Tint : public Behaviour {
  public:
    float y = 1.0f;
    float u = 1.0f;
    float v = 1.0f;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  private:
    Ref<Material> material_;
};

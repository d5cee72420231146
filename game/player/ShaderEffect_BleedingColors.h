#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: colour channels bleed sideways by `shift` × `intensity` pixels.
class ShaderEffect_BleedingColors : public Behaviour {
  public:
    float intensity = 3.0f;
    float shift = 0.5f;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  private:
    Ref<Material> material_;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: dark scanlines `scanlineWidth` pixels apart, `scanlineIntensity` per cent deep.
class ShaderEffect_CRT : public Behaviour {
  public:
    float scanlineIntensity = 100.0f;
    int scanlineWidth = 1;
    Ref<Material> material_Displacement;
    Ref<Material> material_Scanlines;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

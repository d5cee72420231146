#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: blends the picture toward black and white by `intensity`; at 0 it is copied untouched.
class BWEffect : public Behaviour {
  public:
    float intensity = 0.0f;
    Ref<Material> material;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Camera effect: the picture is shifted up by `area` and back down again, so a band of it seems to be
// scanned twice.
class ShaderEffect_Scanner : public Behaviour {
  public:
    float area = 0.0f;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  private:
    Ref<Material> up_;
    Ref<Material> down_;
};

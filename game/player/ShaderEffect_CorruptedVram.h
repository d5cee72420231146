#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// Camera effect: blocks of the picture slip by `shift` pixels through a checkerboard, like damaged video
// memory.
class ShaderEffect_CorruptedVram : public Behaviour {
  public:
    float shift = 10.0f;
    Ref<Texture> texture;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

  private:
    Ref<Material> material_;
};

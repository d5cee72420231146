#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// Camera effect: a worn video-tape look. Noise wanders every frame, the picture now and then jumps
// vertically, the colour fringe flares up and decays, and the lines sometimes wobble.
class PostRenderer : public Behaviour {
  public:
    Ref<Material> _material;
    Ref<Texture> texture;

    void Awake() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    // One frame of the tape's wandering parameters.
    void StepTape();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Texture;

// Swaps its material's main texture every quarter second between `baseTexture` and `blinkTexture`.
class TextureBlinking : public ::Behaviour {
  public:
    bool inverse = false;
    Ref<::Texture> baseTexture;
    Ref<::Texture> blinkTexture;
    float blinkCounter = 0.0f;

    static constexpr float kCounterSpeed = 2.0f;

    void Update() override;
};

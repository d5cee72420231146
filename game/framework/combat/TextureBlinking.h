#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Texture;

// Blinking texture.
class TextureBlinking : public ::Behaviour {
  public:
    bool inverse = false;
    Ref<::Texture> baseTexture;
    Ref<::Texture> blinkTexture;
    float blinkCounter = 0.0f;
};

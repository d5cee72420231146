#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

// Worn video-tape look of the camera image.
class PostRenderer : public Behaviour {
  public:
    Ref<Material> _material;
    Ref<Texture> texture;
};

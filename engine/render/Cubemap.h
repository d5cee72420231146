#pragma once

#include "engine/render/Texture.h"

// Six faces for skies and reflections. Skies here are drawn from a material's
// colours, so the faces are only kept for scenes that name them.
class Cubemap : public Texture {
  public:
};

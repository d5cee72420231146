#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

// The look of a lens flare: a glow texture and its relative size.
class Flare : public Object {
  public:
    Ref<Texture2D> texture;
    float size = 1.0f;
};

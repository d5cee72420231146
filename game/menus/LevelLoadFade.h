#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class Image;

// Full-screen fade-in image.
class LevelLoadFade : public ::Behaviour {
  public:
    Ref<::Image> imagetexture;
    Color tempColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
};

#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

// Image data the renderer samples. The render back end makes its device copy
// on first use in a windowed run and never headless.
class Texture : public Object {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;

    // The GL texture name, uploading pending changes first; 0 headless.
    virtual unsigned glTexture() { return 0; }

  protected:
    int width_ = 0;
    int height_ = 0;
};

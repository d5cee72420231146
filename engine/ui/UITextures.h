#pragma once

#include <functional>

#include "engine/math/Rect.h"

class Texture;
class Sprite;

// How the interface finds the GPU texture of a texture or sprite asset: by
// default the asset's own GL texture (none headless, where images draw as flat
// rectangles of their colour); a resolver can replace that (tests, captures).
class UITextures {
  public:
    // Returns a GL texture name (0 when the texture has none).
    using TextureResolver = std::function<unsigned(const Texture*)>;
    // Gives the sprite's texture name and its part of the texture (UV, origin bottom left).
    using SpriteResolver = std::function<bool(const Sprite*, unsigned& texture, Rect& uv)>;

    static void SetTextureResolver(TextureResolver resolver);
    static void SetSpriteResolver(SpriteResolver resolver);
    static unsigned Resolve(const Texture* texture);
    static bool Resolve(const Sprite* sprite, unsigned& texture, Rect& uv);
};

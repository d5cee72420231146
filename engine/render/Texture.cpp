/*
 * Works out the size of one pixel in texture coordinates and registers the texture types.
 */
#include "engine/render/Texture.h"

#include "engine/core/TypeRegistry.h"

// A 4 by 2 texture gives (0.25, 0.5); an empty side gives 0 instead of dividing by zero.
Vector2 Texture::texelSize() const {
    return {width_ > 0 ? 1.0f / width_ : 0.0f, height_ > 0 ? 1.0f / height_ : 0.0f};
}

REGISTER_ENUM(FilterMode, "Point", "Bilinear", "Trilinear");
REGISTER_ENUM(TextureWrapMode, "Repeat", "Clamp", "Mirror", "MirrorOnce");
REGISTER_CLASS(Texture, Object) {}

#include "engine/render/Texture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/GL.h"

Vector2 Texture::texelSize() const {
    return {width_ > 0 ? 1.0f / width_ : 0.0f, height_ > 0 ? 1.0f / height_ : 0.0f};
}

void Texture::ApplySampler(unsigned target, bool mipmaps) const {
    GLint wrap = wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                       : GL_MIRRORED_REPEAT;
    GLint mag = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min =
        filterMode == FilterMode::Point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, min);
}

REGISTER_ENUM(FilterMode, "Point", "Bilinear", "Trilinear");
REGISTER_ENUM(TextureWrapMode, "Repeat", "Clamp", "Mirror", "MirrorOnce");
REGISTER_CLASS(Texture, Object) {}

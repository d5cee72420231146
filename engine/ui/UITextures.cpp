/*
 * Turns texture and sprite assets into GL texture names, preferring an installed resolver over the
 * asset's own texture. Without a sprite resolver, a sprite's texture still goes through the
 * texture lookup, so a texture resolver affects sprites too.
 */
#include "engine/ui/UITextures.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace {

UITextures::TextureResolver& TextureFn() {
    static UITextures::TextureResolver fn;
    return fn;
}

UITextures::SpriteResolver& SpriteFn() {
    static UITextures::SpriteResolver fn;
    return fn;
}

}  // namespace

void UITextures::SetTextureResolver(TextureResolver resolver) {
    TextureFn() = std::move(resolver);
}

void UITextures::SetSpriteResolver(SpriteResolver resolver) {
    SpriteFn() = std::move(resolver);
}

unsigned UITextures::Resolve(const Texture* texture) {
    if (!texture) return 0u;
    if (TextureFn()) return TextureFn()(texture);
    // Uploads pending pixel edits; 0 when headless.
    return const_cast<Texture*>(texture)->glTexture();
}

bool UITextures::Resolve(const Sprite* sprite, unsigned& texture, Rect& uv) {
    // Both outputs are reset first, so a null sprite leaves no texture and the full UV rectangle.
    texture = 0;
    uv = Rect(0, 0, 1, 1);
    if (!sprite) return false;
    if (SpriteFn()) return SpriteFn()(sprite, texture, uv);
    texture = Resolve(sprite->texture.get());
    uv = sprite->uvRect();
    return texture != 0;
}

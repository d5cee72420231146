/*
 * Makes sprites, either at run time from a texture rectangle or by name through the resource
 * loader, and converts their pixel rectangles to texture coordinates. Created sprites belong to
 * the current world, while loaded ones are handed to the resource system.
 */
#include "engine/render/Sprite.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogWarning("Sprite.Create: no texture");
        return nullptr;
    }
    Sprite* s = World::current().CreateAsset<Sprite>();
    s->SetName(texture->name());
    s->texture = texture;
    s->rect = rect;
    s->pivot = pivot;
    // bounds() divides by this value, so zero or a negative number falls back to 100.
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return s;
}

// Divides the pixel rectangle by the texture size: (64, 32, 128, 64) in a 256 by 128 texture gives
// (0.25, 0.25, 0.5, 0.5). Without a usable texture it returns the full range, which also avoids
// dividing by zero.
Rect Sprite::uvRect() const {
    Texture2D* t = texture.get();
    if (!t || t->width() <= 0 || t->height() <= 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

REGISTER_CLASS(Sprite, Object) {
    FIELDS(texture, rect, pivot, pixelsPerUnit);
}

namespace {
// A sprite named in a scene is the whole texture of that name, pivot in the centre.
[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader(
        TypeRegistry::Of<Sprite>(), [](const std::string& name) -> std::unique_ptr<Object> {
            Texture2D* t = Resources::Load<Texture2D>(name);
            if (!t) return nullptr;
            auto s = std::make_unique<Sprite>();
            s->SetName(name);
            s->texture = t;
            // Only the rectangle needs setting; pivot and pixelsPerUnit keep their defaults of the
            // centre and 100.
            s->rect = Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height()));
            return s;
        });
    return true;
}();
}  // namespace

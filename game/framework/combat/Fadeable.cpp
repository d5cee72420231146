/*
 * Keeps one alpha value and copies it to whatever the object draws with. The fading operations
 * change the value within 0 to 1 and write it at once, while FixedUpdate writes it again unless
 * manual is set, which picks up direct changes to the field. All writing goes through
 * UpdateFading.
 */
#include "game/framework/combat/Fadeable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

REGISTER_COMPONENT(Fadeable, Behaviour) {
    FIELDS(fading, speed, manual, childDifferential);
}

namespace {

// Sets the alpha of a canvas element or screen texture, showing it exactly while the alpha is above 0.
template <class T>
void WriteAlphaOf(T& shown, Color& color, float alpha) {
    // An unchanged alpha leaves the enabled state alone as well, so an element switched off by
    // other code stays off until the alpha changes.
    if (color.a == alpha) return;
    color.a = alpha;
    shown.SetEnabled(alpha > 0.0f);
}

}  // namespace

void Fadeable::Start() {
    UpdateFading();
}

void Fadeable::FixedUpdate() {
    GeneralUpdate();
}

void Fadeable::IncrementFading() {
    // Call once per frame. At speed 2 and 0.02 s frames a step is 0.04, so a full fade takes 25
    // calls.
    fading = std::min(fading + speed * Time::deltaTime(), 1.0f);
    UpdateFading();
}

void Fadeable::DecrementFading() {
    fading = std::max(fading - speed * Time::deltaTime(), 0.0f);
    UpdateFading();
}

void Fadeable::SetFadingByExternal(bool b) {
    if (b)
        IncrementFading();
    else
        DecrementFading();
}

void Fadeable::SetFading(float f) {
    fading = std::clamp(f, 0.0f, 1.0f);
    UpdateFading();
}

void Fadeable::GeneralUpdate() {
    if (!manual) UpdateFading();
}

void Fadeable::UpdateFading() {
    // The first kind found is the only one written, and only the renderer case goes on to the
    // children.
    if (auto* image = GetComponent<Image>()) return WriteAlphaOf(*image, image->color, fading);
    if (auto* raw = GetComponent<RawImage>()) return WriteAlphaOf(*raw, raw->color, fading);
    if (auto* texture = GetComponent<GUITexture>()) return WriteAlphaOf(*texture, texture->color, fading);
    auto* renderer = GetComponent<Renderer>();
    if (renderer == nullptr) return;
    Material* material = renderer->material();
    // The object's own material decides for the children too: while its alpha already matches,
    // they are not written, even if childDifferential has changed.
    if (material == nullptr || material->color().a == fading) return;
    WriteAlpha(*renderer, fading);
    renderer->SetEnabled(fading > 0.0f);
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* child = transform()->GetChild(i)->GetComponent<Renderer>()) {
            // The sum is not clamped. Visibility follows fading alone, so with a differential of
            // 0.25 a child at fading 0 is hidden although its alpha is 0.25.
            WriteAlpha(*child, fading + childDifferential);
            child->SetEnabled(fading > 0.0f);
        }
}

void Fadeable::WriteAlpha(Renderer& renderer, float alpha) {
    Material* material = renderer.material();
    if (material == nullptr) return;
    Color color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

/*
 * Draws a texture over the element's rectangle by projecting its four corners to the screen and
 * handing them to the painter as one quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UITextures.h"

void RawImage::Paint(UIPainter& painter, const Color& tint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto world = rt->GetWorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = UIModule::WorldToScreen(this, world[i]);
    Color c = drawColor();
    // Multiplied per channel, alpha included: an alpha of 0.5 under a tint of 0.5 draws at 0.25.
    c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    painter.Quad(screen, c, UITextures::Resolve(texture.get()), uvRect);
}

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    FIELDS(texture, uvRect);
}

REGISTER_COMPONENT(RawImage, Graphic) {
    RawImage::Reflect(type);
}

/*
 * Places a textured rectangle from the Transform and paints it as one quad. The element joins the
 * UIModule's screen list while enabled and leaves it when disabled.
 */
#include "engine/ui/GUITexture.h"

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/services/Screen.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UITextures.h"

void GUITexture::OnEnable() {
    if (auto* m = UIModule::instance()) m->AddScreenElement(this);
}

void GUITexture::OnDisable() {
    if (auto* m = UIModule::instance()) m->RemoveScreenElement(this);
}

Rect GUITexture::GetScreenRect() const {
    Vector3 p = transform()->position();
    Vector3 s = transform()->localScale();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float sw = s.x * w, sh = s.y * h;
    // The scaled size is centred on the position, then the inset shifts the corner and grows the
    // size. At 1000 wide, x 0.5, scale 0.2 and inset x 10 give 500 - 100 + 10 = 410.
    return Rect(p.x * w - sw * 0.5f + pixelInset.x, p.y * h - sh * 0.5f + pixelInset.y, sw + pixelInset.width,
                sh + pixelInset.height);
}

void GUITexture::Paint(UIPainter& painter) const {
    Rect r = GetScreenRect();
    // Doubling makes the default 0.5 come out as 1, leaving the texture's colours unchanged.
    Color c(color.r * 2.0f, color.g * 2.0f, color.b * 2.0f, color.a * 2.0f);
    std::array<Vector2, 4> corners = {Vector2(r.x, r.y), Vector2(r.x, r.y + r.height),
                                      Vector2(r.x + r.width, r.y + r.height), Vector2(r.x + r.width, r.y)};
    painter.Quad(corners, c, UITextures::Resolve(texture.get()));
}

void GUITexture::Reflect(TypeBuilder<GUITexture>& type) {
    FIELDS(texture, color, pixelInset);
}

REGISTER_COMPONENT(GUITexture, Behaviour) {
    GUITexture::Reflect(type);
}

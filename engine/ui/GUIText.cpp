/*
 * Places, measures and paints a screen text block. The Transform position and pixel offset give an
 * anchor point in pixels, the measured layout turns that point into a rectangle, and Paint flips
 * the rectangle to top-left coordinates. Enabling and disabling add the element to the UIModule
 * and take it out again. Layouts are not cached: each measurement builds a new one from the
 * current fields.
 */
#include "engine/ui/GUIText.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/services/Screen.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"

namespace {

TextLayout LayoutOf(const GUIText& t) {
    TextRun base;
    // The colour goes into the base run here, already multiplied by the material's, which is why
    // Paint passes plain white.
    base.color = t.drawColor();
    base.size = static_cast<float>(t.fontSize > 0 ? t.fontSize : GUIText::kDefaultFontSize);
    base.bold = t.fontStyle == FontStyle::Bold || t.fontStyle == FontStyle::BoldAndItalic;
    base.italic = t.fontStyle == FontStyle::Italic || t.fontStyle == FontStyle::BoldAndItalic;
    auto runs = t.richText ? RichText::Parse(t.text, base) : RichText::Plain(t.text, base);
    return TextLayout::Build(runs, 0.0f, t.lineSpacing);
}

}  // namespace

Material* GUIText::material() {
    // Merely asking for the material creates one and keeps it, so code that only needs the colour
    // should call drawColor(), which works without it.
    if (!material_) material_ = World::current().CreateAsset<Material>();
    return material_.get();
}

void GUIText::SetMaterial(Material* material) {
    material_ = material;
}

Color GUIText::drawColor() const {
    if (!material_) return color;
    Color m = material_->color();
    return Color(color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a);
}

void GUIText::OnEnable() {
    if (auto* m = UIModule::instance()) m->AddScreenElement(this);
}

void GUIText::OnDisable() {
    if (auto* m = UIModule::instance()) m->RemoveScreenElement(this);
}

Vector2 GUIText::ScreenAnchorPoint() const {
    Vector3 p = transform()->position();
    // At 1000 pixels wide, x 0.9 with an offset of -25.5 gives 874.5. Position z plays no part.
    return Vector2(p.x * Screen::width() + pixelOffset.x, p.y * Screen::height() + pixelOffset.y);
}

Rect GUIText::GetScreenRect() const {
    TextLayout layout = LayoutOf(*this);
    Vector2 a = ScreenAnchorPoint();
    float w = layout.width(), h = layout.height();
    // Column 0/1/2: the anchor is the block's left/centre/right; row 0/1/2: top/middle/bottom.
    float x = a.x - w * 0.5f * AnchorColumn(anchor);
    // y grows upward here, so a lower anchor row raises the top edge. A 100 x 20 block anchored
    // MiddleCenter at (500, 250) gets x 450, top 260 and y 240.
    float top = a.y + h * 0.5f * AnchorRow(anchor);
    return Rect(x, top - h, w, h);
}

void GUIText::Paint(UIPainter& painter) const {
    if (text.empty()) return;
    FontLibrary::Get().Require(text);
    TextLayout layout = LayoutOf(*this);
    Rect r = GetScreenRect();
    // The painter's box counts y from the top: on a 500 pixel screen, a block at y 450 with height
    // 20 starts at 30.
    Rect box(r.x, painter.screenHeight() - (r.y + r.height), r.width, r.height);
    // Lines align inside the block by the alignment's column.
    TextAnchor align = static_cast<TextAnchor>(AnchorColumn(alignment));
    layout.Paint(painter, box, align, Color::white, false);
}

void GUIText::Reflect(TypeBuilder<GUIText>& type) {
    FIELDS(text, color, pixelOffset, fontSize, fontStyle, anchor, alignment, lineSpacing, richText, font);
    type.Field("material", &GUIText::material_);
}

REGISTER_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
              "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
REGISTER_ENUM(FontStyle, "Normal", "Bold", "Italic", "BoldAndItalic");

REGISTER_COMPONENT(GUIText, Behaviour) {
    GUIText::Reflect(type);
}

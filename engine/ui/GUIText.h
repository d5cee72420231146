#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

class Font;
class Material;
class UIPainter;

// An older screen text: placed at its Transform's position read as a viewport
// point (0..1 across and up the screen) plus `pixelOffset`, with `anchor`
// saying which point of the text block sits there. Rich-text tags apply.
// Screen elements draw under the canvases, in ascending Transform z.
class GUIText : public Behaviour {
  public:
    std::string text;
    Color color = Color::white;
    Vector2 pixelOffset;
    int fontSize = 0;  // 0: the default size
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAnchor alignment = TextAnchor::UpperLeft;  // only the column counts
    float lineSpacing = 1.0f;
    bool richText = true;
    Ref<Font> font;

    // The text's own material; its colour multiplies `color` (scripts fade
    // screen texts through it). Made on first use.
    Material* material();
    void SetMaterial(Material* material);
    // color × the material's colour.
    Color drawColor() const;

    static constexpr int kDefaultFontSize = 16;

    void OnEnable() override;
    void OnDisable() override;

    // The anchor point in screen pixels (origin bottom left).
    Vector2 ScreenAnchorPoint() const;
    // The text block on screen (origin bottom left).
    Rect GetScreenRect() const;
    bool HitTest(const Vector2& screenPoint) const { return GetScreenRect().Contains(screenPoint); }
    void Paint(UIPainter& painter) const;

    static void Reflect(TypeBuilder<GUIText>& type);

  private:
    Ref<Material> material_;
};

#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

class Texture;

// A texture drawn over the element's rectangle (a render texture for the
// minimap, a photo); `uvRect` picks the part of the texture.
class RawImage : public Graphic {
  public:
    Ref<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Paint(UIPainter& painter, const Color& tint) const override;

    static void Reflect(TypeBuilder<RawImage>& type);
};

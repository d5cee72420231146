#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

class Sprite;

// A sprite (or a plain coloured rectangle when there is none) that can be
// shown partly: `fillAmount` (0..1) cuts it horizontally, vertically or as a
// clock hand around a corner, an edge's middle or the centre.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top;
    // Radial90 0 bottom left, 1 top left, 2 top right, 3 bottom right;
    // Radial180 and Radial360 0 bottom, 1 left, 2 top, 3 right.

    Ref<Sprite> sprite;
    // Named so as not to hide Component::type(); scene files call it "type".
    Type imageType = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const;
    void SetFillAmount(float amount);

    void Paint(UIPainter& painter, const Color& tint) const override;
    // The shown part as a polygon in the unit square (0..1 across the rectangle).
    std::vector<Vector2> FilledPolygon() const;

    static void Reflect(TypeBuilder<Image>& type);

  private:
    float fillAmount_ = 1.0f;
};

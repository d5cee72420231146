#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

// A rectangle of a texture with a pivot, for interface images.
class Sprite : public Object {
  public:
    Ref<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100.0f;

    // A run-time sprite owned by the world; `pivot` is normalised. Null with a warning without a texture.
    static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                          float pixelsPerUnit = 100.0f);
    // The normalised texture rectangle (x, y, width, height in 0..1).
    Rect uvRect() const;
    Rect textureRect() const { return rect; }
    Vector2 bounds() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

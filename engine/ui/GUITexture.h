#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class Texture;
class UIPainter;

// An older screen texture: its Transform's position is a viewport point and
// its local scale a viewport size; `pixelInset` adds a pixel rectangle
// (x, y from that point, then width and height). The colour's neutral value
// is grey 0.5 (drawn at twice the colour, like a tint that can also brighten).
class GUITexture : public Behaviour {
  public:
    Ref<Texture> texture;
    Color color{0.5f, 0.5f, 0.5f, 0.5f};
    Rect pixelInset;

    void OnEnable() override;
    void OnDisable() override;

    // The rectangle on screen (origin bottom left).
    Rect GetScreenRect() const;
    bool HitTest(const Vector2& screenPoint) const { return GetScreenRect().Contains(screenPoint); }
    void Paint(UIPainter& painter) const;

    static void Reflect(TypeBuilder<GUITexture>& type);
};

#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct ImDrawList;
struct TextRun;

// Puts interface shapes into an ImGui draw list. Canvas callers pass screen
// points with the origin at the bottom left; GUI callers (`…TopLeft`) pass
// ImGui's top-left coordinates. A texture name of 0 draws the plain colour.
class UIPainter {
  public:
    UIPainter(ImDrawList* list, float screenHeight) : list_(list), screenHeight_(screenHeight) {}

    ImDrawList* list() const { return list_; }
    float screenHeight() const { return screenHeight_; }
    Vector2 ToTopLeft(const Vector2& p) const { return {p.x, screenHeight_ - p.y}; }

    // Corners lower left, upper left, upper right, lower right; UVs with the origin bottom left.
    void Quad(const std::array<Vector2, 4>& corners, const Color& color, unsigned texture = 0,
              const Rect& uv = Rect(0, 0, 1, 1));
    // A convex polygon given in the unit square of the quad (0..1 across, 0..1 up).
    void QuadPart(const std::array<Vector2, 4>& corners, const std::vector<Vector2>& unitPolygon,
                  const Color& color, unsigned texture = 0, const Rect& uv = Rect(0, 0, 1, 1));
    // A top-left rectangle, optionally rotated about a pivot (degrees, clockwise on screen).
    void RectTopLeft(const Rect& r, const Color& color, unsigned texture = 0,
                     const Rect& uv = Rect(0, 0, 1, 1), float angle = 0.0f, const Vector2& pivot = Vector2());
    // One run of text with its top left at `topLeft` (ImGui coordinates).
    void Text(const TextRun& run, const Vector2& topLeft, const Color& color);

    static unsigned ToImColor(const Color& c);

  private:
    ImDrawList* list_;
    float screenHeight_;
};

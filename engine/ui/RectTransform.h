#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The rectangle of a canvas element, placed against its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot offset from the anchor point) and a size delta (size beyond
// the anchors' span). It sits beside the object's Transform: rotation and scale
// come from there, and the layout writes the pivot into the Transform's local
// position, so moving the Transform by script moves the element too.
// Canvas world space is screen pixels (origin bottom left) for overlay canvases.
class RectTransform : public Component {
  public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) { pivot_ = v; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
    // Corners relative to the anchors (lower left and upper right).
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this element's own space (the pivot at the origin).
    Rect rect() const;
    // Lower left, upper left, upper right, lower right, in world (canvas) space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // True when the screen point falls inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // Where a screen point falls in the rectangle: (0, 0) lower left, (1, 1) upper right.
    Vector2 NormalizedPoint(const Vector2& screenPoint) const;

    // Places this element inside a parent rectangle (given in the parent's own
    // space); called by the canvas layout, children after their parents.
    void Layout(const Rect& parentRect);
    // Lays out the whole canvas this element belongs to right now.
    void ForceUpdateRectTransforms();
    // A root canvas covers the screen: `size` in canvas units, centred at `center`.
    void LayoutAsCanvasRoot(const Vector2& size, const Vector3& center, float scale);

    static void Reflect(TypeBuilder<RectTransform>& type);

  private:
    Vector2 AnchorReference(const Rect& parentRect) const;
    void SyncFromTransform();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Layout state: the last parent rectangle and the local position written.
    Rect parentRect_;
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector3 writtenLocal_;
    bool laidOut_ = false;
};

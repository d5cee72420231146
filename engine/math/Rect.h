/*
 * Keeps a rectangle as one corner plus a size and derives its edges on demand. The size may be
 * negative, so the edge getters sort the two sides, and the containment and overlap tests go
 * through them. The setters and center() work on the stored corner and size without sorting.
 */
#pragma once

#include "engine/math/Vector2.h"

// Axis-aligned rectangle by corner (x, y) and size. Contains() treats the
// rectangle as half-open: the max edges are outside.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // Arguments are not sorted: xmin 5 and xmax 2 store x = 5, width = -3, and xMin() still
    // returns 2.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    // Moving one edge keeps the opposite edge where it is.
    constexpr void SetXMin(float value) {
        // Must be read before x changes. With x = 2 and width = 3, SetXMin(4) leaves width 1,
        // while SetXMin(6) gives width -1 and xMin() becomes 5.
        float oldMax = x + width;
        x = value;
        width = oldMax - value;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMin(float value) {
        float oldMax = y + height;
        y = value;
        height = oldMax - value;
    }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Uses the current size, so call SetSize first when changing both.
    constexpr void SetCenter(const Vector2& c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles sharing just an edge do not overlap, such as x
        // 0..1 beside x 1..2.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    // Exact, unlike the tolerant vector ==. The same area stored from another corner with a
    // negative size compares unequal.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Event.h"

class GUISkin;
class UIPainter;

// 2D affine transform of the immediate-mode pass: p' = (a c; b d) p + (tx, ty).
struct GUIAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 Invert(const Vector2& p) const;
    GUIAffine Then(const GUIAffine& next) const;  // this first, then `next`
};

// Shared state of one OnGUI pass (internal to the interface module).
struct GUIState {
    UIPainter* painter = nullptr;
    Event event;
    float screenHeight = 0.0f;
    Color color = Color::white;
    Color backgroundColor = Color::white;
    Color contentColor = Color::white;
    bool enabled = true;
    bool changed = false;
    int depth = 0;
    Ref<GUISkin> skin;
    GUIAffine matrix;
    std::vector<Vector2> groups;  // origins of open groups and windows
    int nextControlId = 1;
    int hotControl = 0;

    struct LayoutGroup {
        Rect area;
        bool horizontal = false;
        Vector2 cursor;
        bool isArea = false;
    };
    std::vector<LayoutGroup> layout;

    static GUIState& Get();
    Vector2 groupOrigin() const { return groups.empty() ? Vector2() : groups.back(); }
    // Mouse position in the coordinates of the current group, through the matrix.
    Vector2 LocalMouse() const;
    bool repainting() const { return painter != nullptr && event.type == EventType::Repaint; }
};

/*
 * Holds the one shared GUIState and the affine arithmetic that takes the mouse from screen space
 * into a control's own space.
 */
#include "engine/ui/GUIState.h"

#include "engine/ui/GUISkin.h"

Vector2 GUIAffine::Invert(const Vector2& p) const {
    float det = a * d - b * c;
    // A matrix that flattens the plane has no inverse, so the point comes back unchanged instead
    // of being divided by zero.
    if (det == 0.0f) return p;
    float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
}

GUIAffine GUIAffine::Then(const GUIAffine& n) const {
    // this * n: a transform added later acts on the points first, then the older ones.
    GUIAffine r;
    // With this = move by (10, 0) and n = scale by 2, the point (1, 0) lands at 12, not 22.
    r.a = a * n.a + c * n.b;
    r.b = b * n.a + d * n.b;
    r.c = a * n.c + c * n.d;
    r.d = b * n.c + d * n.d;
    r.tx = a * n.tx + c * n.ty + tx;
    r.ty = b * n.tx + d * n.ty + ty;
    return r;
}

GUIState& GUIState::Get() {
    static GUIState state;
    return state;
}

Vector2 GUIState::LocalMouse() const {
    Vector2 q = matrix.Invert(event.mousePosition);
    // The origin is subtracted after the matrix is undone, and only the innermost entry counts, so
    // a nested group must store its full origin.
    Vector2 o = groupOrigin();
    return Vector2(q.x - o.x, q.y - o.y);
}

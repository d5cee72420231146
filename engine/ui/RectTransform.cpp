/*
 * Places an interface element inside its parent's rectangle from anchors, pivot, offset and size,
 * and keeps that in step with the plain Transform. Layout stores the parent rectangle, writes the
 * local position and remembers it in writtenLocal_. Later a Transform position that differs from
 * writtenLocal_ means other code moved the element, and the anchored position is then derived from
 * the Transform. Before the first layout there is no parent rectangle to work with, so setters
 * only store their values.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"

namespace {

// Exact comparison is intended: the remembered value is a copy of what was written, so any
// difference is a real move. z is left out because it has no part in the anchored position.
bool SameXY(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

// The point in the parent that the anchored position is measured from: the pivot's place between
// the two anchors. For a parent from x = -100 with width 200, anchors 0.25 and 0.75 lie at -50 and
// 50, and a pivot of 0.5 gives 0. When both anchors coincide the pivot makes no difference.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vector2 lo(parentRect.x + anchorMin_.x * parentRect.width,
               parentRect.y + anchorMin_.y * parentRect.height);
    Vector2 hi(parentRect.x + anchorMax_.x * parentRect.width,
               parentRect.y + anchorMax_.y * parentRect.height);
    return Vector2(lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y);
}

void RectTransform::SyncFromTransform() {
    if (!laidOut_) return;
    Vector3 local = transform()->localPosition();
    if (SameXY(local, writtenLocal_)) return;
    // A script moved the Transform: the element follows it.
    Vector2 ref = AnchorReference(parentRect_);
    anchoredPosition_ = Vector2(local.x - ref.x, local.y - ref.y);
    writtenLocal_ = local;
}

// Gives the value SyncFromTransform would store, without storing it, so a move made since the last
// layout is already visible here.
Vector2 RectTransform::anchoredPosition() const {
    if (laidOut_) {
        Vector3 local = transform()->localPosition();
        if (!SameXY(local, writtenLocal_)) {
            Vector2 ref = AnchorReference(parentRect_);
            return Vector2(local.x - ref.x, local.y - ref.y);
        }
    }
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    if (!laidOut_) return;
    Vector2 ref = AnchorReference(parentRect_);
    Vector3 local = transform()->localPosition();
    local.x = ref.x + v.x;
    local.y = ref.y + v.y;
    // Remembered together with the write, so that the next sync does not take this change for an
    // outside move.
    writtenLocal_ = local;
    transform()->SetLocalPosition(local);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 p = anchoredPosition();
    return Vector3(p.x, p.y, transform()->localPosition().z);
}

// z goes in first because SetAnchoredPosition reads the local position back and changes only x and
// y.
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    Vector3 local = transform()->localPosition();
    local.z = v.z;
    transform()->SetLocalPosition(local);
    writtenLocal_.z = v.z;
    SetAnchoredPosition(Vector2(v.x, v.y));
}

// With position 10, size 100 and pivot 0.5 on one axis, this gives -40 and offsetMax gives 60.
Vector2 RectTransform::offsetMin() const {
    Vector2 p = anchoredPosition();
    return Vector2(p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() const {
    Vector2 p = anchoredPosition();
    return Vector2(p.x + sizeDelta_.x * (1.0f - pivot_.x), p.y + sizeDelta_.y * (1.0f - pivot_.y));
}

// The opposite edge is read before sizeDelta_ changes, because it is computed from it. Moving the
// lower edge from -40 to -20 with the upper one at 60 gives size 80 and position 20, and the upper
// edge stays at 60.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 max = offsetMax();
    sizeDelta_ = Vector2(max.x - v.x, max.y - v.y);
    SetAnchoredPosition(Vector2(v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y));
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 min = offsetMin();
    sizeDelta_ = Vector2(v.x - min.x, v.y - min.y);
    SetAnchoredPosition(Vector2(min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y));
}

// Solves the size formula of rect() for sizeDelta_. In a parent 200 wide with anchors 0 and 1, a
// width of 150 needs a delta of -50. The parent size is the one from the last layout.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = i == 0 ? parentRect_.width : parentRect_.height;
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

// Local rectangle with the pivot at the origin: width 100 and pivot 0.5 run from -50 to 50.
Rect RectTransform::rect() const {
    Vector2 size(parentRect_.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentRect_.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The order is bottom left, top left, top right, bottom right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

bool RectTransform::ContainsScreenPoint(const Vector2& p) const {
    auto world = GetWorldCorners();
    Vector2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = UIModule::WorldToScreen(this, world[i]);
    // Inside a convex quad: the same side of every edge.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = s[i], b = s[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line takes no side there, so the other edges decide. Points on the
        // border therefore count as inside.
        if (cross == 0.0f) continue;
        int side = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = side;
        else if (side != sign)
            return false;
    }
    // Still 0 when no edge gave a side, as for a rectangle shrunk to one point; that contains
    // nothing.
    return sign != 0;
}

// Gives (0, 0) at the bottom left and (1, 1) at the top right. Points outside go beyond that
// range, and a side of zero length gives 0 instead of a division by zero.
Vector2 RectTransform::NormalizedPoint(const Vector2& p) const {
    // Screen-space canvases: world units are screen pixels.
    Vector3 local = transform()->InverseTransformPoint(Vector3(p.x, p.y, transform()->position().z));
    Rect r = rect();
    return Vector2(r.width != 0 ? (local.x - r.x) / r.width : 0.0f,
                   r.height != 0 ? (local.y - r.y) / r.height : 0.0f);
}

void RectTransform::Layout(const Rect& parentRect) {
    // Must run before parentRect_ is replaced: an outside move was made against the old rectangle
    // and has to be converted with it.
    SyncFromTransform();
    parentRect_ = parentRect;
    Vector2 ref = AnchorReference(parentRect);
    Vector3 local = transform()->localPosition();
    local.x = ref.x + anchoredPosition_.x;
    local.y = ref.y + anchoredPosition_.y;
    if (!SameXY(local, transform()->localPosition())) transform()->SetLocalPosition(local);
    writtenLocal_ = local;
    laidOut_ = true;
}

// Zero anchors and an empty parent rectangle make the anchor reference zero, so the anchored
// position equals the local position and rect() has exactly the given size. Position and scale are
// written only when they differ.
void RectTransform::LayoutAsCanvasRoot(const Vector2& size, const Vector3& center, float scale) {
    anchorMin_ = anchorMax_ = Vector2::zero;
    pivot_ = Vector2(0.5f, 0.5f);
    sizeDelta_ = size;
    anchoredPosition_ = Vector2(center.x, center.y);
    parentRect_ = Rect();
    Transform* t = transform();
    if (!SameXY(t->localPosition(), center) || t->localPosition().z != center.z) t->SetLocalPosition(center);
    Vector3 s(scale, scale, scale);
    if (!(t->localScale() == s)) t->SetLocalScale(s);
    writtenLocal_ = center;
    laidOut_ = true;
}

// Lays out the canvases through the module, not just this element, and does nothing when there is
// no module.
void RectTransform::ForceUpdateRectTransforms() {
    if (auto* module = UIModule::instance()) module->LayoutCanvases();
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& type) {
    // Only the authored values are registered; parentRect_, writtenLocal_ and laidOut_ are
    // produced by layout.
    type.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

REGISTER_COMPONENT(RectTransform, Component) {
    RectTransform::Reflect(type);
}

/*
 * Draws a sprite, whole or partly filled, on the element's rectangle. FilledPolygon() describes
 * the visible part as a polygon in the unit square, with (0, 0) at the bottom left. Paint then
 * hands it to the painter with the screen corners, so the fill arithmetic does not depend on size
 * or rotation. Radial fills go through Sweep, which follows a turning ray around the square's
 * edge.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UITextures.h"

namespace {

const std::vector<Vector2> kWhole = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};

// Finds where a ray from c leaves the unit square by taking the nearer of the two sides it heads
// for. From (0.5, 0.5) at angle 0, t is 0.5 and the result is (1, 0.5).
Vector2 HitBox(const Vector2& c, float angle) {
    Vector2 d(std::cos(angle), std::sin(angle));
    float t = 1e9f;
    for (int i = 0; i < 2; ++i) {
        // Nearly zero components are skipped. The cosine of 90 degrees comes out as a tiny
        // negative number, and from c.x = 0 it would give t = 0 and collapse the ray onto its
        // start.
        if (d[i] > 1e-6f)
            t = std::min(t, (1.0f - c[i]) / d[i]);
        else if (d[i] < -1e-6f)
            t = std::min(t, -c[i] / d[i]);
    }
    return Vector2(c.x + d.x * t, c.y + d.y * t);
}

// The part of the unit square swept by a clock hand around `center`.
std::vector<Vector2> Sweep(const Vector2& center, float startDeg, float sweepDeg) {
    float a0 = startDeg * Mathf::Deg2Rad, a1 = (startDeg + sweepDeg) * Mathf::Deg2Rad;
    std::vector<float> angles = {a0};
    const Vector2 corners[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    for (const Vector2& k : corners) {
        Vector2 d(k.x - center.x, k.y - center.y);
        // A corner that coincides with the centre has no direction, so it cannot be ordered by
        // angle.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x);
        // The same direction within one turn of the start, in sweep order.
        for (int turn = -2; turn <= 2; ++turn) {
            float b = a + turn * 2.0f * Mathf::PI;
            bool inside = sweepDeg > 0 ? (b > a0 && b < a1) : (b < a0 && b > a1);
            if (inside) angles.push_back(b);
        }
    }
    angles.push_back(a1);
    // The first and last angles are the sweep's own ends and stay in place; only the corners
    // between them are sorted. From the middle, start -90 and sweep -90 give the centre, (0.5, 0),
    // (0, 0) and (0, 0.5).
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float x, float y) { return sweepDeg > 0 ? x < y : x > y; });
    std::vector<Vector2> poly = {center};
    for (float a : angles) poly.push_back(HitBox(center, a));
    return poly;
}

}  // namespace

float Image::fillAmount() const {
    // Clamped again on reading because Reflect exposes the raw field, which can be set without
    // passing through SetFillAmount.
    return std::isnan(fillAmount_) ? 0.0f : Mathf::Clamp01(fillAmount_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

std::vector<Vector2> Image::FilledPolygon() const {
    if (imageType != Type::Filled) return kWhole;
    float f = fillAmount();
    if (f <= 0.0f) return {};
    // Brings any origin into 0 to 3, negatives included: -1 gives (-1 + 4) % 4 = 3. The radial
    // cases index their centres with it.
    int origin = ((fillOrigin % 4) + 4) % 4;
    float dir = fillClockwise ? -1.0f : 1.0f;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Even origins fill from the left, odd ones from the right. An amount of 0.25 covers x
            // 0 to 0.25 here and 0.75 to 1 below.
            if (origin % 2 == 0) return {Vector2(0, 0), Vector2(0, 1), Vector2(f, 1), Vector2(f, 0)};
            return {Vector2(1 - f, 0), Vector2(1 - f, 1), Vector2(1, 1), Vector2(1, 0)};
        case FillMethod::Vertical:
            if (origin % 2 == 0) return {Vector2(0, 0), Vector2(0, f), Vector2(1, f), Vector2(1, 0)};
            return {Vector2(0, 1 - f), Vector2(0, 1), Vector2(1, 1), Vector2(1, 1 - f)};
        case FillMethod::Radial90: {
            if (f >= 1.0f) return kWhole;
            const Vector2 centers[4] = {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
            // A clockwise sweep starts at the far side of the corner's quarter, so both directions
            // cover the same quarter. Origin 1 is the top left corner and runs from 0 down to -90
            // degrees.
            float start = -90.0f * origin + (fillClockwise ? 90.0f : 0.0f);
            return Sweep(centers[origin], start, dir * 90.0f * f);
        }
        case FillMethod::Radial180: {
            if (f >= 1.0f) return kWhole;
            const Vector2 centers[4] = {Vector2(0.5f, 0), Vector2(0, 0.5f), Vector2(0.5f, 1),
                                        Vector2(1, 0.5f)};
            // Works like the quarter fill, but around the middle of an edge: origin 0 sweeps
            // clockwise from 180 to 0 degrees.
            float start = -90.0f * origin + (fillClockwise ? 180.0f : 0.0f);
            return Sweep(centers[origin], start, dir * 180.0f * f);
        }
        case FillMethod::Radial360:
            // At a full turn the first and last rays would coincide, so the plain square is used
            // instead.
            if (f >= 1.0f) return kWhole;
            return Sweep(Vector2(0.5f, 0.5f), -90.0f - 90.0f * origin, dir * 360.0f * f);
    }
    return kWhole;
}

void Image::Paint(UIPainter& painter, const Color& tint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto world = rt->GetWorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = UIModule::WorldToScreen(this, world[i]);
    unsigned texture = 0;
    // Starts as the whole texture; Resolve receives both variables and can replace them with the
    // sprite's own.
    Rect uv(0, 0, 1, 1);
    UITextures::Resolve(sprite.get(), texture, uv);
    Color c = drawColor();
    c = Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
    painter.QuadPart(screen, FilledPolygon(), c, texture, uv);
}

void Image::Reflect(TypeBuilder<Image>& type) {
    FIELDS(sprite);
    type.Field("type", &Image::imageType);
    FIELDS(fillMethod, fillOrigin, fillClockwise);
    type.Field("fillAmount", &Image::fillAmount_);
    FIELDS(preserveAspect);
}

REGISTER_ENUM(Image::Type, "Simple", "Sliced", "Tiled", "Filled");
REGISTER_ENUM(Image::FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360");
REGISTER_COMPONENT(Image, Graphic) {
    Image::Reflect(type);
    METHODS(SetFillAmount);
}

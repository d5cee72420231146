/*
 * Turns rectangles, convex polygons and text runs into primitives of one ImGui draw list.
 * Rectangles all end in QuadPart: RectTopLeft rotates in top-left coordinates, flips to
 * bottom-left points and calls Quad, which passes the whole unit square on. QuadPart flips the
 * points back and writes vertices and indices itself, while Text goes through the list's own text
 * call. A null list or a colour without alpha draws nothing.
 */
#include "engine/ui/UIPainter.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "imgui.h"

namespace {

ImVec2 Im(const Vector2& v) {
    return ImVec2(v.x, v.y);
}

// Lerps along the lower and upper edges by t.x, then between those two points by t.y; t = (0.5, 0)
// gives the middle of the lower edge.
Vector2 Bilinear(const std::array<Vector2, 4>& c, const Vector2& t) {
    // c: lower left, upper left, upper right, lower right.
    Vector2 bottom = Vector2::LerpUnclamped(c[0], c[3], t.x);
    Vector2 top = Vector2::LerpUnclamped(c[1], c[2], t.x);
    return Vector2::LerpUnclamped(bottom, top, t.y);
}

ImVec2 Uv(const Rect& uv, const Vector2& t) {
    // Engine textures keep their rows bottom-up, as GL samples them.
    return ImVec2(uv.x + uv.width * t.x, uv.y + uv.height * t.y);
}

}  // namespace

unsigned UIPainter::ToImColor(const Color& c) {
    auto channel = [](float v) {
        // Non-finite values become 0 before clamping, and adding 0.5 rounds to nearest: 0.5 gives
        // 128.
        return static_cast<unsigned>(Mathf::Clamp01(std::isfinite(v) ? v : 0.0f) * 255.0f + 0.5f);
    };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

void UIPainter::Quad(const std::array<Vector2, 4>& corners, const Color& color, unsigned texture,
                     const Rect& uv) {
    QuadPart(corners, {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}, color, texture, uv);
}

void UIPainter::QuadPart(const std::array<Vector2, 4>& corners, const std::vector<Vector2>& poly,
                         const Color& color, unsigned texture, const Rect& uv) {
    if (!list_ || poly.size() < 3 || color.a <= 0.0f) return;
    ImU32 col = ToImColor(color);
    std::array<Vector2, 4> top;
    for (int i = 0; i < 4; ++i) top[i] = ToTopLeft(corners[i]);
    // Plain colours use the font atlas' white pixel, the list's current texture.
    ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    int n = static_cast<int>(poly.size());
    if (texture) list_->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(texture)));
    // The reserved counts must match what is written below: a fan over n points has n - 2
    // triangles, so a quad takes 6 indices and 4 vertices.
    list_->PrimReserve((n - 2) * 3, n);
    // Read after the reserve, which may restart the vertex numbering, and before the writes, which
    // advance it.
    ImDrawIdx base = static_cast<ImDrawIdx>(list_->_VtxCurrentIdx);
    for (const Vector2& t : poly) list_->PrimWriteVtx(Im(Bilinear(top, t)), texture ? Uv(uv, t) : white, col);
    for (int i = 1; i + 1 < n; ++i) {
        list_->PrimWriteIdx(base);
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (texture) list_->PopTextureID();
}

void UIPainter::RectTopLeft(const Rect& r, const Color& color, unsigned texture, const Rect& uv, float angle,
                            const Vector2& pivot) {
    // Back to bottom-left screen points so that Quad can be shared.
    Vector2 tl[4] = {
        {r.x, r.y + r.height}, {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}};
    if (angle != 0.0f) {
        float s = std::sin(angle * Mathf::Deg2Rad), c = std::cos(angle * Mathf::Deg2Rad);
        for (Vector2& p : tl) {
            Vector2 d(p.x - pivot.x, p.y - pivot.y);
            // With y pointing down this turns clockwise: at 90 degrees an offset of (1, 0) becomes
            // (0, 1), below the pivot.
            p = Vector2(pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c);
        }
    }
    std::array<Vector2, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = ToTopLeft(tl[i]);
    Quad(corners, color, texture, uv);
}

void UIPainter::Text(const TextRun& run, const Vector2& topLeft, const Color& color) {
    if (!list_ || run.text.empty() || color.a <= 0.0f) return;
    ImFont* font = FontLibrary::Get().Face(run.bold, run.italic);
    list_->AddText(font, run.size, Im(topLeft), ToImColor(color), run.text.data(),
                   run.text.data() + run.text.size());
}

/*
 * Builds a camera-facing ribbon by placing two vertices at each point, one on either side of the
 * path, and joining neighbouring pairs with two triangles. The mesh is cleared and refilled on
 * each call, so fewer than two points leave it empty.
 */
#include "engine/render/StripBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void BuildStrip(Mesh& mesh, const std::vector<Vector3>& points, const Vector3& eye, float startWidth,
                float endWidth, const Color& startColor, const Color& endColor) {
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    size_t n = points.size();
    for (size_t i = 0; n >= 2 && i < n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // The direction spans both neighbours, which smooths the bends; at the two ends it uses
        // the single neighbour there is.
        Vector3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = Vector3::Cross(along, eye - points[i]).normalized();
        // The cross product vanishes when points coincide or the path runs straight at the eye.
        if (side == Vector3::zero) side = Vector3::right;
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
        Color c = Color::LerpUnclamped(startColor, endColor, t);
        v.push_back(points[i] - side * half);
        v.push_back(points[i] + side * half);
        uv.insert(uv.end(), {{t, 0}, {t, 1}});
        colors.insert(colors.end(), {c, c});
        if (i > 0) {
            int b = static_cast<int>(i * 2);
            // For i = 1, b is 2, giving triangles 0, 1, 3 and 0, 3, 2.
            tris.insert(tris.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    mesh.Clear();
    mesh.SetVertices(std::move(v));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(tris));
}

Vector3 StripEye() {
    Camera* c = Camera::main();
    return c ? c->transform()->position() : Vector3(0, 1000, 0);
}

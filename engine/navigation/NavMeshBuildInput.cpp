/*
 * Gathers world-space triangles, with an area number for each, into the flat arrays that a
 * navigation bake reads. Meshes, boxes, spheres, capsules and ground rectangles are cut into
 * triangles that pass through AddTriangle, which filters, clamps, stores and updates the bounds.
 * Vertices are not shared: three are appended per stored triangle, so triangle t owns vertices 3t
 * to 3t + 2 and the arrays grow in step.
 */
#include "engine/navigation/NavMeshBuildInput.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace {

constexpr int kRingSegments = 12;
// Rings lie 90 / 3 = 30 degrees apart from equator to pole. A capsule gets 8 rings, so 7 bands of
// 12 quads, or 168 triangles.
constexpr int kHalfRings = 3;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first point replaces the bounds, because growing a default-built Bounds could take in a
// point that belongs to no triangle.
void Grow(Bounds& b, bool first, const Vector3& p) {
    if (first)
        b = Bounds(p, Vector3::zero);
    else
        b.Encapsulate(p);
}

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(const Vector3& axis, Vector3& u, Vector3& w) {
    // An axis close to vertical would make its cross product with up almost zero and the direction
    // unreliable, so right takes over from 0.9 on.
    Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up : Vector3::right;
    u = Vector3::Cross(axis, helper).normalized();
    w = Vector3::Cross(axis, u).normalized();
}

}  // namespace

int NavMeshBuildInput::AddVertex(const Vector3& v) {
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return static_cast<int>(vertices_.size() / 3) - 1;
}

void NavMeshBuildInput::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area) {
    // One NaN or infinite corner drops the whole triangle before anything is stored, since it
    // would spoil the bounds for good.
    if (!Finite(a) || !Finite(b) || !Finite(c)) return;
    // Area -7 becomes -1 and area 20 becomes 15.
    area = area < 0 ? kObstacle : std::min(area, kMaxArea);
    int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
    bool firstAny = areas_.empty();
    areas_.push_back(area);
    for (const Vector3* p : {&a, &b, &c}) {
        Grow(bounds_, firstAny, *p);
        firstAny = false;
    }
    if (area == kObstacle) return;
    bool firstWalkable = walkableCount_ == 0;
    ++walkableCount_;
    for (const Vector3* p : {&a, &b, &c}) {
        Grow(walkableBounds_, firstWalkable, *p);
        firstWalkable = false;
    }
}

void NavMeshBuildInput::AddMesh(const Matrix4x4& toWorld, const std::vector<Vector3>& vertices,
                                const std::vector<int>& indices, int area) {
    const int n = static_cast<int>(vertices.size());
    std::vector<Vector3> world(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) world[i] = toWorld.MultiplyPoint3x4(vertices[i]);
    // Leftover indices are ignored, so 7 indices give two triangles. An index out of range skips
    // just its own triangle.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        AddTriangle(world[static_cast<size_t>(a)], world[static_cast<size_t>(b)],
                    world[static_cast<size_t>(c)], area);
    }
}

void NavMeshBuildInput::AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size,
                               int area) {
    Vector3 h(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
    std::vector<Vector3> corners;
    // Bits 0, 1 and 2 of i choose the sign on x, y and z, so corner 5 is (+x, -y, +z). The face
    // table depends on this numbering.
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    // Two triangles per face; the bake treats triangles as two-sided, so winding does not matter.
    static const std::vector<int> faces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    AddMesh(toWorld, corners, faces, area);
}

void NavMeshBuildInput::AddSphere(const Vector3& center, float radius, int area) {
    AddCapsule(center, center, radius, area);
}

void NavMeshBuildInput::AddCapsule(const Vector3& a, const Vector3& b, float radius, int area) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0.0f)) return;
    Vector3 axis = b - a;
    // Coinciding ends, as AddSphere passes, have no direction, so up is used. The two equator
    // rings then coincide and the band between them has no area.
    Vector3 dir = axis.magnitude() > 1e-6f ? axis.normalized() : Vector3::up;
    Vector3 u, w;
    Basis(dir, u, w);
    // Rings from the bottom pole of the lower cap to the top pole of the upper cap; the two
    // equator rings bound the cylinder between the caps.
    std::vector<std::vector<Vector3>> rings;
    for (int cap = 0; cap < 2; ++cap)
        for (int r = cap == 0 ? -kHalfRings : 0; r <= (cap == 0 ? 0 : kHalfRings); ++r) {
            float phi = static_cast<float>(r) / kHalfRings * (Mathf::PI * 0.5f);
            const Vector3& base = cap == 0 ? a : b;
            std::vector<Vector3> ring;
            for (int s = 0; s < kRingSegments; ++s) {
                float theta = static_cast<float>(s) / kRingSegments * Mathf::PI * 2.0f;
                Vector3 radial = u * std::cos(theta) + w * std::sin(theta);
                ring.push_back(base + (radial * std::cos(phi) + dir * std::sin(phi)) * radius);
            }
            rings.push_back(std::move(ring));
        }
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kRingSegments; ++s) {
            // Segment 11 joins back to segment 0, which closes the shell.
            int n = (s + 1) % kRingSegments;
            const Vector3 &p0 = rings[r][s], &p1 = rings[r][n], &q0 = rings[r + 1][s], &q1 = rings[r + 1][n];
            AddTriangle(p0, p1, q1, area);
            AddTriangle(p0, q1, q0, area);
        }
}

void NavMeshBuildInput::AddGround(const Vector3& center, float sizeX, float sizeZ, int area) {
    float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
    Vector3 a = center + Vector3(-hx, 0, -hz), b = center + Vector3(hx, 0, -hz);
    Vector3 c = center + Vector3(hx, 0, hz), d = center + Vector3(-hx, 0, hz);
    AddTriangle(a, d, c, area);
    AddTriangle(a, c, b, area);
}

void NavMeshBuildInput::Clear() {
    *this = NavMeshBuildInput();
}

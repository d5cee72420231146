/*
 * Keeps mesh data behind setters that raise a version count, and generates the built-in primitive
 * shapes. The shape functions append vertices and triangle indices to a Builder, and
 * BuildPrimitive moves its arrays into a cleared mesh. Primitive() builds each shape on first
 * request and then shares it within a world. Vertices have to be set before triangles, because
 * SetTriangles filters indices against the current vertex count.
 */
#include "engine/core/Mesh.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    // Bounds depend only on the vertices, so this is the one setter that refreshes them.
    RecalculateBounds();
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Touch();
}
void Mesh::SetTangents(std::vector<Vector4> t) {
    tangents_ = std::move(t);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> t) {
    // Indices past the vertex list would read out of bounds everywhere downstream.
    int n = vertexCount();
    std::vector<int> clean;
    clean.reserve(t.size());
    // Leftover indices that don't fill a triangle are dropped: of 7, the first 6 are used. One bad
    // index discards its whole triangle and leaves the others.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        if (t[i] >= 0 && t[i] < n && t[i + 1] >= 0 && t[i + 1] < n && t[i + 2] >= 0 && t[i + 2] < n)
            clean.insert(clean.end(), {t[i], t[i + 1], t[i + 2]});
    triangles_ = std::move(clean);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box when the
    // mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3::zero);
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const Vector3& a = vertices_[triangles_[i]];
        const Vector3& b = vertices_[triangles_[i + 1]];
        const Vector3& c = vertices_[triangles_[i + 2]];
        // Clockwise winding seen from the front in a left-handed world.
        Vector3 face = Vector3::Cross(b - a, c - a);
        // The cross product is added unnormalised, so larger triangles weigh more. Triangles that
        // share an index are smoothed together, while duplicated vertices keep a hard edge.
        for (int k = 0; k < 3; ++k) n[triangles_[i + k]] += face;
    }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    Touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    tangents_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    // The version goes up rather than back to its start, so holders of an older number notice the
    // change.
    Touch();
}

namespace {

// v, n and uv run in parallel, one entry per vertex, and t indexes into them. Adding vertices only
// through Add keeps the three the same length.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;
    int Add(Vector3 p, Vector3 normal, Vector2 tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return static_cast<int>(v.size()) - 1;
    }
    // Quad a b c d in clockwise order seen from the front.
    void Quad(int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); }
};

void Cube(Builder& b) {
    // Each row gives a face's normal, right and up directions. Faces share no vertices, because a
    // corner needs a different normal on each: 6 × 4 = 24 vertices and 12 triangles.
    const Vector3 axes[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (auto& face : axes) {
        Vector3 normal = face[0], right = face[1], up = face[2];
        Vector3 c = normal * 0.5f;
        // The corners run lower left, upper left, upper right, lower right, which is the clockwise
        // order that Quad expects.
        int i0 = b.Add(c - right * 0.5f - up * 0.5f, normal, {0, 0});
        int i1 = b.Add(c - right * 0.5f + up * 0.5f, normal, {0, 1});
        int i2 = b.Add(c + right * 0.5f + up * 0.5f, normal, {1, 1});
        int i3 = b.Add(c + right * 0.5f - up * 0.5f, normal, {1, 0});
        b.Quad(i0, i1, i2, i3);
    }
}

// A sphere-like surface of rings; `halfHeight` stretches it into a capsule.
void Rings(Builder& b, float radius, float halfHeight, int segments, int rings) {
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * r / rings;  // 0 at the top
        float y = std::cos(phi) * radius;
        float ring = std::sin(phi) * radius;
        // With 16 rings, rows 0 to 8 move up and rows 9 to 16 move down, so the band between rows
        // 8 and 9 becomes the capsule's straight side.
        float offset = r <= rings / 2 ? halfHeight : -halfHeight;
        // The last vertex repeats the position of the first, so that the texture coordinate can
        // end at 1 instead of jumping back to 0.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * s / segments;
            Vector3 dir(std::sin(theta) * ring, y, std::cos(theta) * ring);
            // The normal is taken before the offset is added, so each capsule end keeps the
            // normals of a sphere.
            b.Add(dir + Vector3(0, offset, 0), dir.normalized(),
                  {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    int row = segments + 1;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Index a lies on row r, and c is the same angle one row down. With 24 segments a row
            // has 25 vertices, so r = 1 and s = 2 give a = 27 and c = 52.
            int a = r * row + s, c = (r + 1) * row + s;
            b.Quad(a, a + 1, c + 1, c);
        }
}

void Cylinder(Builder& b, int segments) {
    // The caps get their own vertices with straight up or down normals. The side repeats the rims
    // with outward normals, which keeps the edge sharp.
    for (int side = 0; side < 2; ++side) {
        float y = side == 0 ? 1.0f : -1.0f;
        Vector3 normal(0, y, 0);
        int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
        int first = static_cast<int>(b.v.size());
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * s / segments;
            b.Add({std::sin(theta) * 0.5f, y, std::cos(theta) * 0.5f}, normal,
                  {0.5f + std::sin(theta) * 0.5f, 0.5f});
        }
        for (int s = 0; s < segments; ++s) {
            // The bottom cap is seen from below, so its last two indices are swapped to face
            // outwards.
            if (side == 0)
                b.t.insert(b.t.end(), {centre, first + s, first + s + 1});
            else
                b.t.insert(b.t.end(), {centre, first + s + 1, first + s});
        }
    }
    int first = static_cast<int>(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        float theta = 2.0f * Mathf::PI * s / segments;
        Vector3 dir(std::sin(theta), 0, std::cos(theta));
        b.Add(dir * 0.5f + Vector3(0, 1, 0), dir, {static_cast<float>(s) / segments, 1});
        b.Add(dir * 0.5f + Vector3(0, -1, 0), dir, {static_cast<float>(s) / segments, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Side vertices are stored in top and bottom pairs, so s = 3 gives first + 6 and first +
        // 7, and the next pair is 2 further on.
        int top = first + s * 2, bottom = top + 1;
        b.Quad(bottom, top, top + 2, bottom + 2);
    }
}

void Grid(Builder& b, float size, int cells, bool facingUp) {
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            float fx = static_cast<float>(x) / cells, fz = static_cast<float>(z) / cells;
            if (facingUp)
                b.Add({(fx - 0.5f) * size, 0, (fz - 0.5f) * size}, Vector3::up, {fx, fz});
            else
                b.Add({(fx - 0.5f) * size, (fz - 0.5f) * size, 0}, Vector3::back, {fx, fz});
        }
    // A grid of n cells has n + 1 vertices per row. The plane's 10 cells make 11 × 11 = 121
    // vertices, and its first quad uses 0, 11, 12 and 1.
    int row = cells + 1;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            int a = z * row + x;
            b.Quad(a, a + row, a + row + 1, a + 1);
        }
}

}  // namespace

void Mesh::BuildPrimitive(PrimitiveType type, Mesh& out) {
    Builder b;
    switch (type) {
        case PrimitiveType::Cube:
            Cube(b);
            break;
        case PrimitiveType::Sphere:
            Rings(b, 0.5f, 0.0f, 24, 16);
            break;
        case PrimitiveType::Capsule:
            // Radius 0.5 plus half height 0.5 puts the top at 1, hence 2 high overall.
            Rings(b, 0.5f, 0.5f, 24, 16);
            break;
        case PrimitiveType::Cylinder:
            Cylinder(b, 24);
            break;
        case PrimitiveType::Plane:
            Grid(b, 10.0f, 10, true);
            break;
        case PrimitiveType::Quad:
            Grid(b, 1.0f, 1, false);
            break;
    }
    // Also empties colours and tangents, which the builder does not supply and which would
    // otherwise remain from the mesh's earlier contents.
    out.Clear();
    out.vertices_ = std::move(b.v);
    out.normals_ = std::move(b.n);
    out.uv_ = std::move(b.uv);
    out.triangles_ = std::move(b.t);
    out.RecalculateBounds();
    out.Touch();
}

Mesh* Mesh::Primitive(PrimitiveType type) {
    // One shared mesh per primitive and engine; renderers that dent it take a copy first.
    static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    // Keyed by world as well as shape, so each world has its own mesh. The map holds Ref, which
    // reads as null once the mesh is destroyed.
    static std::map<std::pair<const World*, int>, Ref<Mesh>> shared;
    auto key = std::make_pair(&World::current(), static_cast<int>(type));
    // A missing key inserts an empty Ref here. That case and a destroyed mesh both fall through
    // and are built anew.
    if (Mesh* m = shared[key].get()) return m;
    Mesh* mesh = World::current().CreateAsset<Mesh>();
    mesh->SetName(names[static_cast<int>(type)]);
    BuildPrimitive(type, *mesh);
    shared[key] = mesh;
    return mesh;
}

REGISTER_CLASS(Mesh, Object) {}

/*
 * Collects rectangles as four vertices and two triangles each in parallel arrays, then hands them
 * to a single mesh. The box and quad methods only work out corners, edges and texture coordinates;
 * AddFace does all the appending, which keeps positions, normals and coordinates in step. Build
 * comes last and leaves the batch unchanged, so a later call makes another mesh.
 */
#include "game/city/CityMeshBatch.h"

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/core/World.h"

namespace {
// Roofs and floors of a facade box read this corner of the window texture: bare wall.
const Vector2 kPlainWall(0.02f, 0.02f);
}  // namespace

// The normal must point along dv x du, because the winding follows the edges and nothing checks
// the two against each other. For the south wall du is +x and dv is +y, which gives -z.
void CityMeshBatch::AddFace(const Vector3& origin, const Vector3& du, const Vector3& dv,
                            const Vector3& normal, const Vector2& uv0, const Vector2& uv1) {
    // Read before the insert, so the indices below start at this face's own first corner.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {origin, origin + du, origin + du + dv, origin + dv});
    normals_.insert(normals_.end(), 4, normal);
    uv_.insert(uv_.end(), {uv0, Vector2(uv1.x, uv0.y), uv1, Vector2(uv0.x, uv1.y)});
    // Clockwise seen from the front: the engine is left-handed.
    triangles_.insert(triangles_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A 15 x 12 x 6 box with 3 m bays and floors gets u up to 5 on the south and north walls, 2 on the
// east and west, and v up to 4. Sizes that do not divide evenly end in a cut bay or floor. Both
// divisors must be nonzero.
void CityMeshBatch::AddFacadeBox(const Vector3& c, const Vector3& s, float bayWidth, float floorHeight) {
    const Vector3 h = s * 0.5f;
    const Vector3 lo = c - h;
    const float floors = s.y / floorHeight;
    const float baysX = s.x / bayWidth;
    const float baysZ = s.z / bayWidth;
    // South (-z), east (+x), north (+z), west (-x) walls, each seen from outside.
    AddFace(lo, Vector3(s.x, 0, 0), Vector3(0, s.y, 0), Vector3(0, 0, -1), Vector2(0, 0),
            Vector2(baysX, floors));
    AddFace(Vector3(c.x + h.x, lo.y, lo.z), Vector3(0, 0, s.z), Vector3(0, s.y, 0), Vector3(1, 0, 0),
            Vector2(0, 0), Vector2(baysZ, floors));
    AddFace(Vector3(c.x + h.x, lo.y, c.z + h.z), Vector3(-s.x, 0, 0), Vector3(0, s.y, 0), Vector3(0, 0, 1),
            Vector2(0, 0), Vector2(baysX, floors));
    AddFace(Vector3(lo.x, lo.y, c.z + h.z), Vector3(0, 0, -s.z), Vector3(0, s.y, 0), Vector3(-1, 0, 0),
            Vector2(0, 0), Vector2(baysZ, floors));
    // Equal start and end coordinates give the whole roof one texel, so no window shows on it.
    AddFace(Vector3(lo.x, c.y + h.y, lo.z), Vector3(s.x, 0, 0), Vector3(0, 0, s.z), Vector3(0, 1, 0),
            kPlainWall, kPlainWall);
}

// Texture density stays the same whatever the size: with tile 2, a wall 4 m wide and 2 m high
// spans 2 by 1 repeats.
void CityMeshBatch::AddBox(const Vector3& c, const Vector3& s, float tile) {
    const Vector3 h = s * 0.5f;
    const Vector3 lo = c - h;
    const Vector2 zero(0, 0);
    AddFace(lo, Vector3(s.x, 0, 0), Vector3(0, s.y, 0), Vector3(0, 0, -1), zero, Vector2(s.x, s.y) / tile);
    AddFace(Vector3(c.x + h.x, lo.y, lo.z), Vector3(0, 0, s.z), Vector3(0, s.y, 0), Vector3(1, 0, 0), zero,
            Vector2(s.z, s.y) / tile);
    AddFace(Vector3(c.x + h.x, lo.y, c.z + h.z), Vector3(-s.x, 0, 0), Vector3(0, s.y, 0), Vector3(0, 0, 1),
            zero, Vector2(s.x, s.y) / tile);
    AddFace(Vector3(lo.x, lo.y, c.z + h.z), Vector3(0, 0, -s.z), Vector3(0, s.y, 0), Vector3(-1, 0, 0), zero,
            Vector2(s.z, s.y) / tile);
    AddFace(Vector3(lo.x, c.y + h.y, lo.z), Vector3(s.x, 0, 0), Vector3(0, 0, s.z), Vector3(0, 1, 0), zero,
            Vector2(s.x, s.z) / tile);
}

// Each min must be below its max: swapping one pair turns the winding over while the normal still
// points up.
void CityMeshBatch::AddQuad(float minX, float minZ, float maxX, float maxZ, float y, float tile) {
    AddFace(Vector3(minX, y, minZ), Vector3(maxX - minX, 0, 0), Vector3(0, 0, maxZ - minZ), Vector3(0, 1, 0),
            Vector2(0, 0), Vector2(maxX - minX, maxZ - minZ) / tile);
}

Mesh* CityMeshBatch::Build() const {
    // Callers have to expect null here; CityObjects::Draw accepts it and adds nothing.
    if (empty()) return nullptr;
    Mesh* mesh = World::current().CreateAsset<Mesh>();
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetUV(uv_);
    mesh->SetTriangles(triangles_);
    mesh->RecalculateBounds();
    return mesh;
}

/*
 * Builds collision geometry from a mesh: a hull of its vertices when convex, otherwise a triangle
 * shape that owns its data. Scale is baked into the points, and a mesh that yields no geometry
 * gives a null shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

REGISTER_COMPONENT(MeshCollider, Collider) {
    FIELDS(sharedMesh, convex);
}

namespace {

// A triangle-mesh shape that owns its copy of the triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
  public:
    // Bullet's shape keeps only a pointer to the triangles, so they must live as long as it does.
    // The base is initialised first, while mesh still holds them.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

  private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

Collider::ShapeKey MeshCollider::shapeKey() const {
    const Mesh* m = sharedMesh.get();
    if (!m) return {-1.0f, 0, 0, 0, 0, 0, convex ? 1.0f : 0.0f};
    // A float holds whole numbers exactly up to 2^24, so the version keeps its low 24 bits; beyond
    // that, neighbouring versions could round to the same key and miss a rebuild.
    return {static_cast<float>(m->GetInstanceID()),
            static_cast<float>(m->version() & 0xFFFFFF),
            0,
            0,
            0,
            0,
            convex ? 1.0f : 0.0f};
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const Mesh* m = sharedMesh.get();
    if (!m) return nullptr;  // normal while a collider is being set up in code
    if (m->vertices().empty()) {
        WarnOnce("has an empty mesh; it collides with nothing");
        return nullptr;
    }
    const auto& v = m->vertices();
    auto scaled = [&](int i) { return ToBt(Vector3::Scale(v[static_cast<size_t>(i)], scale)); };
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < static_cast<int>(v.size()); ++i) hull->addPoint(scaled(i), false);
        // Points were added without updating the box, so it has to be computed once here.
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    const auto& tris = m->triangles();
    auto mesh = std::make_unique<btTriangleMesh>();
    int count = static_cast<int>(v.size());
    // Leftover indices that do not fill a triple are ignored: 7 indices give 2 triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            WarnOnce("has triangle indices outside its vertices; those triangles are skipped");
            continue;
        }
        // The last argument makes equal corners share one vertex, at the price of a search for
        // each corner added.
        mesh->addTriangle(scaled(a), scaled(b), scaled(c), true);
    }
    // Also reached when every triangle was skipped; the index warning has then used up the flag
    // and this one stays silent.
    if (mesh->getNumTriangles() == 0) {
        WarnOnce("has a mesh without triangles; it collides with nothing");
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

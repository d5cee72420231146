#pragma once

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

// Triangle geometry of `sharedMesh` as static collision, or its convex hull when `convex`.
class MeshCollider : public Collider {
  public:
    Ref<Mesh> sharedMesh;
    bool convex = false;

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

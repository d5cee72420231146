#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/terrain/TerrainData.h"

// The height field of `terrainData`, spanning +X and +Z from the object's position.
class TerrainCollider : public Collider {
  public:
    Ref<TerrainData> terrainData;

    ShapeKey shapeKey() const override;
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return offset_; }

  private:
    mutable Vector3 offset_;
};

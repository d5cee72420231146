#pragma once

#include "engine/physics/Collider.h"

// A capsule `height` long (caps included) along `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ShapeKey shapeKey() const override {
        return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
    }
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 shapeCenter() const override { return center; }
};

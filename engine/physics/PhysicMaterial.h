#pragma once

#include "engine/core/Object.h"

// How two touching materials combine their friction or bounce. When the two
// sides differ, the later entry in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface friction and bounce of a collider.
class PhysicMaterial : public Object {
  public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string materialName) { SetName(std::move(materialName)); }

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB);
};

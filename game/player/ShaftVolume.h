#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

class Transform;

// Light shaft that fades in with distance from the camera: its tint's alpha is distance / `multiplier`.
class ShaftVolume : public Behaviour {
  public:
    Ref<Transform> target;
    Ref<Material> mat;
    Color mainColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float multiplier = 100.0f;
    float MaxDistance = 1000.0f;
    float distance = 0.0f;
    Vector3 eulerAngleOffset;
    bool canCompute = false;

    void Start() override;
    void Update() override;
    void OnBecameVisible() override { canCompute = true; }
    void OnBecameInvisible() override { canCompute = false; }
};

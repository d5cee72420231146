#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

class GameObject;
class Transform;

// World flare that faces the camera, grows with distance and hides behind colliders.
class SimpleFlare : public Behaviour {
  public:
    enum class FlareType { Negative, Positive };
    enum class Axis { X, Y, XY };

    FlareType flareType = FlareType::Negative;
    Axis axis = Axis::X;
    float multiplier = 3.0f;
    float distance = 1000.0f;
    float updateInterval = 0.3f;
    bool Raycast = true;
    bool canCompute = false;
    bool canFade = false;
    float Dist = 0.0f;
    Ref<Transform> cam;
    Ref<GameObject> target;
    Vector3 temp;
    bool positive = false;
    Ref<MeshRenderer> renderM;

    void Start() override;
    void Update() override;
    void OnBecameVisible() override { canCompute = true; }
    void OnBecameInvisible() override { canCompute = false; }
    // Every `updateInterval` seconds hides the flare while a collider stands between it and the camera.
    Routine RayCast();
    // The target's local scale at distance `dist` from the camera.
    Vector3 ScaleAt(float dist) const;
};

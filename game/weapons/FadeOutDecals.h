#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

class GameObject;
class Transform;

// A bullet mark on the visible child of a pooled mark object: fully visible for markDuration seconds,
// faded out within the next second, and handed back to the pool at twice markDuration.
class FadeOutDecals : public Behaviour {
  public:
    int markDuration = 10;
    float startTime = 0.0f;
    Ref<Renderer> RendererComponent;
    Color tempColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Ref<Transform> myTransform;
    Ref<GameObject> parentObj;
    Ref<Transform> parentObjTransform;

    void Awake() override;
    void Update() override;

    // Starts the visible life of a mark that was just placed.
    void InitializeDecal();

  private:
    bool placed_ = false;  // InitializeDecal ran for this placement
};

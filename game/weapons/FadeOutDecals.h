#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

class GameObject;
class Transform;

// Bullet mark that fades out and returns to its pool.
class FadeOutDecals : public Behaviour {
  public:
    int markDuration = 10;
    float startTime = 0.0f;
    Ref<Renderer> RendererComponent;
    Color tempColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Ref<Transform> myTransform;
    Ref<GameObject> parentObj;
    Ref<Transform> parentObjTransform;
};

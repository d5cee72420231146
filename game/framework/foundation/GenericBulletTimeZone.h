#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Camera;
class Transform;

// Trigger zone that slows time and switches to its own camera.
class GenericBulletTimeZone : public ::Behaviour {
  public:
    float slowmoTime = 2.0f;
    float slowmoCounter = 0.0f;
    Ref<::Camera> bulletTimeCamera;
    Ref<::Transform> transformForCamera;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Camera;

// Marks the camera the framework treats as the main one.
class WeAreTheMainCamera : public ::Behaviour {
  public:
    static inline Ref<::Camera> realCamera;
    // A camera that temporarily takes over, such as the bullet-time camera.
    static inline Ref<::Camera> primaryCamera;
};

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

    // The camera distance tests and screen rays use. Reading it also applies a change of
    // primaryCamera: the marked camera is on exactly while no primary camera is set.
    static ::Camera* RealCamera();

    void Awake() override;
    void OnDestroy() override;
};

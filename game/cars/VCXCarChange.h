#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Camera;
class GameObject;

// Immediate-mode car selection screen.
class VCXCarChange : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> objects;
    Ref<::GameObject> activeObject;
    int activeObjectIdx = 0;
    Ref<::Camera> mainCamera;
    bool selectScreen = true;
    Vector3 cameraOffset = Vector3(0, 1, 0);
};

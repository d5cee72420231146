#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameObject;

// One entry of the particle examples browser.
class ParticleExamples {
  public:
    std::string title;
    std::string description;
    bool isWeaponEffect = false;
    Ref<::GameObject> particleSystemGO;
    Vector3 particlePosition;
    Vector3 particleRotation;  // degrees
};

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/pedestrians/GenericTrafficLight.h"

class Material;
class Renderer;
class Transform;

namespace pedestrians {

// Crossing light that swaps materials and counts down.
class SimpleTrafficLight : public ::pedestrians::GenericTrafficLight {
  public:
    Ref<::Material> materialForRed;
    Ref<::Material> materialForGreen;
    std::vector<Ref<::Renderer>> listOfObjectsToChangeMaterial;
    int SubMaterialIndex = -1;
    Ref<::Renderer> actualRenderer;
    Ref<::Transform> TimeText;
};

}  // namespace pedestrians

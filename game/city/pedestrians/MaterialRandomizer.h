#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Material;

namespace pedestrians {

// Mirrors its object at random and picks a random material, at creation.
class MaterialRandomizer : public ::Behaviour {
  public:
    std::vector<Ref<::Material>> materialList;

    void Awake() override;
};

}  // namespace pedestrians

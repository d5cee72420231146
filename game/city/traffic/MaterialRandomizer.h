#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Material;

namespace traffic {

// Mirrors its object at random and picks a random material.
class MaterialRandomizer : public ::Behaviour {
  public:
    std::vector<Ref<::Material>> materialList;
};

}  // namespace traffic

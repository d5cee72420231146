#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Material;

namespace foundation {

// Mirrors its object at random and picks a random material.
class MaterialRandomizer : public ::Behaviour {
  public:
    std::vector<Ref<::Material>> materialList;

    void Awake() override { RandomizeMaterial(); }
    // Mirrors the object half of the time, then gives its renderer a random material of the list.
    void RandomizeMaterial();
};

}  // namespace foundation

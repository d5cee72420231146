/*
 * Declares a component that, when it starts, activates one object of its list, picked at random or
 * fixed on level 1.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Placements of "Brian".
class BrianPosition : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> Brian;
    int index = 0;

    void Start() override;
};

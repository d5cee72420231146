#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/pedestrians/GenericObject.h"

class GameObject;

// Test tool: throws killer objects at pedestrians.
class GenericIndividualKillerThrower : public ::pedestrians::GenericObject {
  public:
    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;
};

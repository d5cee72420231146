#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericObject.h"

class GameObject;

// Test tool: killer spheres for traffic and pedestrians.
class GenericTrafficVehicleAndPedsKillerThrower : public ::traffic::GenericObject {
  public:
    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;
};

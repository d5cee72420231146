#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericObject.h"

class GameObject;

// Test tool: throws killer objects at the traffic.
class GenericTrafficVehicleKillerThrower : public ::traffic::GenericObject {
  public:
    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;
};

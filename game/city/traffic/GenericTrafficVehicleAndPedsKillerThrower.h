#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericObject.h"

class GameObject;

// Test tool: keeps four heavy balls that hurt traffic and pedestrians; it never throws them.
class GenericTrafficVehicleAndPedsKillerThrower : public ::traffic::GenericObject {
  public:
    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;

    // Makes the balls instead of joining the traffic handler.
    void StartExtended() override;
};

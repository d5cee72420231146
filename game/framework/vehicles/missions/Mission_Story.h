#pragma once

#include "game/framework/vehicles/missions/GenericMission.h"

// A story mission.
class Mission_Story : public ::GenericMission {
  public:
};

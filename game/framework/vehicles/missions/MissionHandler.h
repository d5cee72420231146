#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GenericMission;
class Sprite;

// The scene's trigger missions and the player's money in them.
class MissionHandler : public ::Behaviour {
  public:
    static inline Ref<::MissionHandler> Singleton;

    Ref<::Sprite> genericEnemiesIndicator;
    std::vector<Ref<::GenericMission>> missionList;
    int maxMissionsAtTheSameTime = 1;
    Ref<::GenericMission> actualEnabledMission;
};

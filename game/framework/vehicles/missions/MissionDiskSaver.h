#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/BasicDefines.h"

// Owner of the missions file.
struct MissionDiskSaver {
    static inline ::MissionDiskSaver* Singleton;

    std::string configFileName = "_Missions.dat";
    std::map<std::string, int> readedLineDups;
    std::vector<int> listOfMissionsToBeDone = std::vector<int>(missions::BasicDefines::MAX_MISSIONS, 0);
};

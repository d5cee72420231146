#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/ConfigurationType.h"

// Owner of the savegame file.
struct SavegamesHandler {
    static inline ::SavegamesHandler* Singleton;

    ::ConfigurationType parameters;
    std::string configFileName = "____SaveGames.dat";
};

/*
 * Holds the player's saved progress as plain values, with defaults for a fresh game.
 */
#pragma once

#include <string>
#include <vector>

#include "game/framework/vehicles/missions/BasicDefines.h"

// Record of the savegame file.
struct ConfigurationType {
    int playerMoney = 0;
    int distanceRecord = 0;
    int placeHolder_1 = 0;
    int placeHolder_2 = 0;
    int placeHolder_3 = 0;
    int placeHolder_4 = 0;
    int placeHolder_5 = 0;
    int placeHolder_6 = 0;
    int placeHolder_7 = 0;
    int placeHolder_8 = 0;
    int placeHolder_9 = 0;
    // Starts with 40 zeros, so the list has its full length before any item is unlocked.
    std::vector<int> listOfItemsToUnlock = std::vector<int>(missions::BasicDefines::MAX_ITEMS_TO_SAVE, 0);
    std::string lastLoadedScene;
    int lastLoadedStartingPoint = -1;
};

/*
 * Keeps the settings in memory as plain data, which ConfigSaver fills and writes. The values here
 * are those of a record before loading: a new, empty file turns the sensitivities from 2 and 2
 * into 1 and 0.25.
 */
#pragma once

#include <vector>

#include "game/framework/combat/BasicDefines.h"

// The settings file's record.
struct ConfigParameters {
    int actualTotalCash = 0;
    float actualXSensitibity = 2.0f;
    float actualYSensitibity = 2.0f;
    int placeholder1 = 0;
    int placeholder2 = 0;
    int placeholder3 = 0;
    int placeholder4 = 0;
    int placeholder5 = 0;
    int placeholder6 = 0;
    int placeholder7 = 0;
    int placeholder8 = 0;
    int placeholder9 = 0;
    int placeholder10 = 0;
    int placeholder11 = 0;
    int placeholder12 = 0;
    int placeholder13 = 0;
    int placeholder14 = 0;
    int placeholder15 = 0;
    int placeholder16 = 0;
    int placeholder17 = 0;
    int placeholder18 = 0;
    // The round brackets matter: they make a list of that many zeros, where braces would make one
    // of two elements.
    std::vector<int> listOfUnlockedStages = std::vector<int>(combat::BasicDefines::MAX_SAVED_STAGES, 0);
    std::vector<int> listOfUnlockedWeapons = std::vector<int>(combat::BasicDefines::MAX_SAVED_WEAPONS, 0);
};

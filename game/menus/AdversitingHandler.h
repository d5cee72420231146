#pragma once

#include "engine/core/Ref.h"

// Rewarded-video handler of the framework.
struct AdversitingHandler {
    // Set by the first constructed handler.
    static inline ::AdversitingHandler* Singleton;

    int PerVideoMoneyIncrease = 2500;
    bool weCanSeeVideosNow = true;
    int leftVideosToSee = 0;
    int actualPlayerMoney = 0;
};

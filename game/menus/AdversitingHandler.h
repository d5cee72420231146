#pragma once

#include <string>

#include "engine/core/Ref.h"

// Rewarded-video handler of the framework.
struct AdversitingHandler {
    // Set by the first constructed handler.
    static inline ::AdversitingHandler* Singleton;

    int PerVideoMoneyIncrease = 2500;
    bool weCanSeeVideosNow = true;
    int leftVideosToSee = 0;
    int actualPlayerMoney = 0;

    // minimal until the menus' advert handler lands
    // Shows the rewarded placement when the advert service has it ready; `zone` names the caller.
    void ShowVideo(bool rewarded, const std::string& zone);
    // end minimal until the menus' advert handler lands
};

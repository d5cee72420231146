#include "game/menus/AdversitingHandler.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/ui/Advertisement.h"
#include "game/menus/BasicDefines.h"

REGISTER_STRUCT(AdversitingHandler) {
    FIELDS(PerVideoMoneyIncrease, weCanSeeVideosNow, leftVideosToSee, actualPlayerMoney);
}

namespace {

constexpr const char* kRewardedPlacement = "rewardedVideoZone";

}  // namespace

AdversitingHandler::AdversitingHandler(const std::string&) {
    if (!Singleton) Singleton = this;
}

AdversitingHandler::~AdversitingHandler() {
    if (Singleton == this) Singleton = nullptr;
}

// The handler lives for the rest of the run, like the store it stands beside.
void AdversitingHandler::LoadIfNotExists(const std::string& zone) {
    if (!Singleton) new AdversitingHandler(zone);
}

void AdversitingHandler::ShowVideo(bool rewarded, const std::string& zone) {
    Debug::Log("ShowVideo -> " + zone);
    LoadIfNotExists(zone);
    AdversitingHandler& handler = *Singleton;
    if (!ads::BasicDefines::ADVERTISING_ENABLED) {
        handler.leftVideosToSee = 0;
        handler.actualPlayerMoney += handler.PerVideoMoneyIncrease;
        return;
    }
    if (handler.ShowServiceVideo(rewarded)) {
        handler.weCanSeeVideosNow = false;
    } else {
        handler.weCanSeeVideosNow = true;
        handler.CountAttempt();
    }
}

bool AdversitingHandler::ShowServiceVideo(bool rewarded) {
    if (!rewarded) {
        if (!Advertisement::IsReady()) return false;
        Advertisement::Show();
        return true;
    }
    if (!Advertisement::IsReady(kRewardedPlacement)) return false;
    // The result may come after this handler is gone (a test, the end of the run): it goes to
    // whichever handler is current then.
    Advertisement::Show(kRewardedPlacement, [](ShowResult result) {
        if (Singleton) Singleton->HandleServiceVideoResult(result);
    });
    return true;
}

// A skipped video pays like a finished one; only a failure pays nothing.
void AdversitingHandler::HandleServiceVideoResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Debug::LogError("The ad failed to be shown.");
            break;
        case ShowResult::Skipped:
            Debug::Log("The ad was skipped before reaching the end.");
            actualPlayerMoney += PerVideoMoneyIncrease;
            break;
        case ShowResult::Finished:
            Debug::Log("The ad was successfully shown.");
            actualPlayerMoney += PerVideoMoneyIncrease;
            break;
    }
    weCanSeeVideosNow = true;
    CountAttempt();
}

void AdversitingHandler::CountAttempt() {
    leftVideosToSee = std::max(0, leftVideosToSee - 1);
}

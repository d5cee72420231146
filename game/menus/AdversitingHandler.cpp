#include "game/menus/AdversitingHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/ui/Advertisement.h"

REGISTER_STRUCT(AdversitingHandler) {
    FIELDS(PerVideoMoneyIncrease, weCanSeeVideosNow, leftVideosToSee, actualPlayerMoney);
}

// minimal until the menus' advert handler lands
void AdversitingHandler::ShowVideo(bool rewarded, const std::string& zone) {
    Debug::Log("ShowVideo -> " + zone);
    const char* placement = rewarded ? "rewardedVideoZone" : "";
    if (Advertisement::IsReady(placement)) Advertisement::Show(placement);
}
// end minimal until the menus' advert handler lands

#include "game/cars/VCXEnterExitPlayer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXEnterExitPlayer, Behaviour) {
    type.Field("maxRayDistance", &VCXEnterExitPlayer::maxRayDistance)
        .Field("showGui", &VCXEnterExitPlayer::showGui);
}

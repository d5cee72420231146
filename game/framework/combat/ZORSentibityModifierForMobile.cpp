#include "game/framework/combat/ZORSentibityModifierForMobile.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORSentibityModifierForMobile, Behaviour) {
    type.Field("XSentibity", &ZORSentibityModifierForMobile::XSentibity)
        .Field("YSentibity", &ZORSentibityModifierForMobile::YSentibity);
}

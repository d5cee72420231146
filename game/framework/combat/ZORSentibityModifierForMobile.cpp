/*
 * Registers both sensitivities as fields, so the engine's type registry knows them.
 */
#include "game/framework/combat/ZORSentibityModifierForMobile.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORSentibityModifierForMobile, Behaviour) {
    FIELDS(XSentibity, YSentibity);
}

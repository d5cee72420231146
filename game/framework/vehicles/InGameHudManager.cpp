/*
 * Registers the heads-up settings component and lists its mobileControls flag as a field.
 */
#include "game/framework/vehicles/InGameHudManager.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(InGameHudManager, Behaviour) {
    FIELDS(mobileControls);
}

#include "game/framework/foundation/GuiGeneric.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiGeneric, Behaviour) {
    FIELDS(maxFading, minFading, debug, fading, manualEnabledCounter);
}

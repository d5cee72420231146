#include "game/framework/foundation/GuiGeneric.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiGeneric, Behaviour) {
    type.Field("maxFading", &GuiGeneric::maxFading)
        .Field("minFading", &GuiGeneric::minFading)
        .Field("debug", &GuiGeneric::debug)
        .Field("fading", &GuiGeneric::fading)
        .Field("manualEnabledCounter", &GuiGeneric::manualEnabledCounter);
}

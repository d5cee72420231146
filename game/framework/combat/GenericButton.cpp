#include "game/framework/combat/GenericButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericButton, Fadeable) {
    type.Field("selected", &GenericButton::selected)
        .Field("pulsable", &GenericButton::pulsable)
        .Field("pulsationSpline", &GenericButton::pulsationSpline);
}

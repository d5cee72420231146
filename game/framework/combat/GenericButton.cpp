#include "game/framework/combat/GenericButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericButton, Fadeable) {
    FIELDS(selected, pulsable, pulsationSpline);
}

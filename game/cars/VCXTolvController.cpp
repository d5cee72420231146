#include "game/cars/VCXTolvController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXTolvController, Behaviour) {
    FIELDS(input, sensitivity, pressing);
}

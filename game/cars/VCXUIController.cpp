#include "game/cars/VCXUIController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXUIController, Behaviour) {
    FIELDS(input, sensitivity, pressing);
}

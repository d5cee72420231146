#include "game/cars/VCXUIController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXUIController, Behaviour) {
    type.Field("input", &VCXUIController::input)
        .Field("sensitivity", &VCXUIController::sensitivity)
        .Field("pressing", &VCXUIController::pressing);
}

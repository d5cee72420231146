#include "game/cars/VCXTolvController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXTolvController, Behaviour) {
    type.Field("input", &VCXTolvController::input)
        .Field("sensitivity", &VCXTolvController::sensitivity)
        .Field("pressing", &VCXTolvController::pressing);
}

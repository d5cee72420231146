#include "game/player/HotelController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HotelController, Behaviour) {
    FIELDS(myBloomScript);
}

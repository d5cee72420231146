/*
 * Flips the referenced effect between enabled and disabled on each SwitchBloom call, doing nothing
 * without one.
 */
#include "game/player/HotelController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HotelController, Behaviour) {
    FIELDS(myBloomScript);
    METHODS(SwitchBloom);
}

void HotelController::SwitchBloom() {
    if (Behaviour* bloom = myBloomScript.get()) bloom->SetEnabled(!bloom->enabled());
}

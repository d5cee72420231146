#include "game/cars/VCXMobileButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXMobileButtons, Behaviour) {
    FIELDS(gasButton, brakeButton, leftButton, rightButton, handbrakeButton, boostButton, rearbut, rearviewui,
           hornbutton, playerObj);
}

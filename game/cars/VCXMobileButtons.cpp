#include "game/cars/VCXMobileButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXMobileButtons, Behaviour) {
    type.Field("gasButton", &VCXMobileButtons::gasButton)
        .Field("brakeButton", &VCXMobileButtons::brakeButton)
        .Field("leftButton", &VCXMobileButtons::leftButton)
        .Field("rightButton", &VCXMobileButtons::rightButton)
        .Field("handbrakeButton", &VCXMobileButtons::handbrakeButton)
        .Field("boostButton", &VCXMobileButtons::boostButton)
        .Field("rearbut", &VCXMobileButtons::rearbut)
        .Field("rearviewui", &VCXMobileButtons::rearviewui)
        .Field("hornbutton", &VCXMobileButtons::hornbutton)
        .Field("playerObj", &VCXMobileButtons::playerObj);
}

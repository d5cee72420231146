#include "game/cars/VCXUIDashboardDisplay.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/cars/VCXDashboardInputs.h"

REGISTER_COMPONENT(VCXUIDashboardDisplay, Behaviour) {
    FIELDS(inputs, RPMLabel, KMHLabel, GearLabel);
}

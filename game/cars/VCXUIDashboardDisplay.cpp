#include "game/cars/VCXUIDashboardDisplay.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/cars/VCXDashboardInputs.h"

REGISTER_COMPONENT(VCXUIDashboardDisplay, Behaviour) {
    type.Field("inputs", &VCXUIDashboardDisplay::inputs)
        .Field("RPMLabel", &VCXUIDashboardDisplay::RPMLabel)
        .Field("KMHLabel", &VCXUIDashboardDisplay::KMHLabel)
        .Field("GearLabel", &VCXUIDashboardDisplay::GearLabel);
}

#include "game/cars/VCXDashboardInputs.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_ENUM(VCXDashboardInputs::UIType, "UI", "Tolv");
REGISTER_COMPONENT(VCXDashboardInputs, Behaviour) {
    type.Field("_UIType", &VCXDashboardInputs::_UIType)
        .Field("RPMNeedle", &VCXDashboardInputs::RPMNeedle)
        .Field("KMHNeedle", &VCXDashboardInputs::KMHNeedle)
        .Field("RPMNeedleUI", &VCXDashboardInputs::RPMNeedleUI)
        .Field("KMHNeedleUI", &VCXDashboardInputs::KMHNeedleUI)
        .Field("RPMNeedleTolv", &VCXDashboardInputs::RPMNeedleTolv)
        .Field("KMHNeedleTolv", &VCXDashboardInputs::KMHNeedleTolv)
        .Field("RPM", &VCXDashboardInputs::RPM)
        .Field("KMH", &VCXDashboardInputs::KMH)
        .Field("Gear", &VCXDashboardInputs::Gear);
}

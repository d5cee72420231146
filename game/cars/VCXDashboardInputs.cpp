#include "game/cars/VCXDashboardInputs.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_ENUM(VCXDashboardInputs::UIType, "UI", "Tolv");
REGISTER_COMPONENT(VCXDashboardInputs, Behaviour) {
    FIELDS(_UIType, RPMNeedle, KMHNeedle, RPMNeedleUI, KMHNeedleUI, RPMNeedleTolv, KMHNeedleTolv, RPM, KMH,
           Gear);
}

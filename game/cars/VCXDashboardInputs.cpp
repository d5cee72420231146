/*
 * Resolves the two needle objects into the form the chosen dashboard type uses: their rectangles
 * for UI, the objects themselves for Tolv. The other type's references stay as they were.
 */
#include "game/cars/VCXDashboardInputs.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_ENUM(VCXDashboardInputs::UIType, "UI", "Tolv");
REGISTER_COMPONENT(VCXDashboardInputs, Behaviour) {
    FIELDS(_UIType, RPMNeedle, KMHNeedle, RPMNeedleUI, KMHNeedleUI, RPMNeedleTolv, KMHNeedleTolv, RPM, KMH,
           Gear);
}

void VCXDashboardInputs::GetNeedles() {
    if (_UIType == UIType::UI) {
        // An unset needle gives null here, so users of the rectangle must check it.
        RPMNeedleUI = RPMNeedle ? RPMNeedle->GetComponent<RectTransform>() : nullptr;
        KMHNeedleUI = KMHNeedle ? KMHNeedle->GetComponent<RectTransform>() : nullptr;
    } else {
        RPMNeedleTolv = RPMNeedle;
        KMHNeedleTolv = KMHNeedle;
    }
}

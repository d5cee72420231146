/*
 * Copies dashboard readings into text labels from an endless routine begun in Start, independent
 * of the frame rate's finer steps. Labels that are not assigned are skipped.
 */
#include "game/cars/VCXUIDashboardDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/cars/VCXDashboardInputs.h"

REGISTER_COMPONENT(VCXUIDashboardDisplay, Behaviour) {
    FIELDS(inputs, RPMLabel, KMHLabel, GearLabel);
}

namespace {

constexpr float kRefresh = 0.04f;  // seconds between label updates

}  // namespace

void VCXUIDashboardDisplay::Start() {
    inputs = GetComponent<VCXDashboardInputs>();
    StartRoutine(ShowReadings());
}

std::string VCXUIDashboardDisplay::RPMText(float rpm) {
    return std::to_string(Mathf::RoundToInt(rpm));
}

std::string VCXUIDashboardDisplay::GearText(float gear) {
    // Forward gears count from zero, so 0 reads "1" and 2 reads "3".
    return gear < 0.0f ? "R" : std::to_string(Mathf::RoundToInt(gear + 1.0f));
}

Routine VCXUIDashboardDisplay::ShowReadings() {
    for (;;) {
        // Waiting comes first in the loop, so a pass without inputs still yields instead of
        // spinning forever.
        co_await WaitForSeconds(kRefresh);
        if (!inputs) continue;
        if (RPMLabel) RPMLabel->text = RPMText(inputs->RPM);
        if (KMHLabel) KMHLabel->text = RPMText(inputs->KMH);
        if (GearLabel) GearLabel->text = GearText(inputs->Gear);
    }
}

/*
 * Keeps a vehicle's markers sorted and hands out the position of the first free one. Markers add
 * themselves as they wake, in whatever order that happens, so sorting on each addition keeps the
 * list ready for GetAvailablePosition.
 */
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/VehicleMainCharacterPosition.h"

REGISTER_COMPONENT(VehicleMainCharacterPositionHandler, Behaviour) {
    FIELDS(VehicleMainCharacterPositionList);
}

namespace {
// With every marker taken the character stands this far to the right.
constexpr float kFallbackRight = 4.0f;
}  // namespace

void VehicleMainCharacterPositionHandler::AddVehicleMainCharacterPosition(
    ::VehicleMainCharacterPosition* marker) {
    if (!marker) return;
    VehicleMainCharacterPositionList.emplace_back(marker);
    // Stable, so markers sharing an index stay in order of arrival: indices 2, 0, 2 become 0,
    // first 2, second 2.
    std::stable_sort(
        VehicleMainCharacterPositionList.begin(), VehicleMainCharacterPositionList.end(),
        [](const Ref<::VehicleMainCharacterPosition>& a, const Ref<::VehicleMainCharacterPosition>& b) {
            // An empty reference sorts as index 0; GetAvailablePosition skips it.
            const int ia = a ? a->index : 0;
            const int ib = b ? b->index : 0;
            return ia < ib;
        });
}

Vector3 VehicleMainCharacterPositionHandler::GetAvailablePosition() const {
    for (const auto& marker : VehicleMainCharacterPositionList)
        if (marker && marker->Available()) return marker->transform()->position();
    return transform()->position() + kFallbackRight * transform()->right();
}

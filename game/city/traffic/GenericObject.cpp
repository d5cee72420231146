/*
 * Enters the object in the traffic handler's list at start and answers how far away it should keep
 * working.
 */
#include "game/city/traffic/GenericObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/TrafficVehicleHandler.h"

REGISTER_COMPONENT(traffic::GenericObject, GenericObjectBase) {}

namespace traffic {

namespace {

constexpr float kUnlimitedDistance = 999999.0f;

}  // namespace

void GenericObject::StartExtended() {
    if (TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get())
        handler->genericObjectList.push_back(this);
    else
        BasicFunctions::WarnNoHandler();
}

float GenericObject::GetWorkingDistance() {
    if (temporalInfiniteWorkingDistance) {
        // Reading the flag uses it up, so a call made just to look at the distance takes the
        // unlimited answer from the next caller.
        temporalInfiniteWorkingDistance = false;
        return kUnlimitedDistance;
    }
    TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    if (!handler) return manualWorkingDistance;
    // A manual distance of 0 means none is set. With 50 here and 200 in the handler the result is
    // 50, or 200 once forceCarsWorkingDistance is on.
    if (!handler->forceCarsWorkingDistance && manualWorkingDistance != 0.0f) return manualWorkingDistance;
    return static_cast<float>(handler->carsWorkingDistance);
}

}  // namespace traffic

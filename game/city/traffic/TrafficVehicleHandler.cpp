#include "game/city/traffic/TrafficVehicleHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(TrafficVehicleHandler, Behaviour) {
    FIELDS(maxPool, drawPathsInRealTime, vehiclePriorityByAngle, forceCarsWorkingDistance,
           carsWorkingDistance, jumpForGenericObjectCounter, forceNoJumpForGenericObject,
           GlobalCarsSpeedMultiplier, probabilityToGetRunnerCars, timeRangeBetweenUpdates,
           workingDistancePercetangeToApplyRange, setToTerrainPosition, setToTerrainNormals,
           timeRangeBetweenRayCasting, normalFacingSpeed, simulateFramerateForDebug, targetFramerateForDebug,
           useGlobalSuperBrake, globalMaxDistanceBeforeEnableSuperBrake, genericObjectList,
           TrafficVehiclePathPointList, firstTime, delayon, actualGenericObjectCounter, playerObj3,
           showFirstTimeWarnings, workingDistance);
    METHODS(delay2);
}

namespace {

constexpr float kWindowHalf = 0.5f;  // the processing window is open this long, then shut this long

}  // namespace

void TrafficVehicleHandler::Awake() {
    Singleton = this;
    GenericTrafficVehicle::ResetTaxiCount();
}

void TrafficVehicleHandler::Start() {
    if (!playerObj3) playerObj3 = traffic::BasicFunctions::GetPlayerThroughMainCamera();
    if (playerObj3) fps_ = playerObj3->GetComponent<FPSPlayer>();
    StartRoutine("delay2", delay2());
}

void TrafficVehicleHandler::Update() {
    if (!ProcessingWindowOpen()) return;
    HandleChunk();
}

Routine TrafficVehicleHandler::delay2() {
    for (;;) {
        delayon = false;
        co_await WaitForSeconds(kWindowHalf);
        delayon = true;
        co_await WaitForSeconds(kWindowHalf);
    }
}

bool TrafficVehicleHandler::ProcessingWindowOpen() {
    return delayon && fps_ && fps_->velocity;
}

// The first window visits every object; later ones a chunk, wrapping after the chunk that reaches the end.
// A chunk size below 1 could never move on, so it visits the whole list too.
void TrafficVehicleHandler::HandleChunk() {
    const size_t count = genericObjectList.size();
    const size_t chunk = static_cast<size_t>(std::max(jumpForGenericObjectCounter, 0));
    const size_t c = static_cast<size_t>(actualGenericObjectCounter);
    size_t begin = 0, end = count;
    if (firstTime || forceNoJumpForGenericObject || chunk == 0) {
        firstTime = false;
    } else {
        begin = chunk * c;
        end = std::min(count, chunk * (c + 1));
    }
    for (size_t i = begin; i < end && i < genericObjectList.size(); ++i) {
        if (traffic::GenericObject* object = genericObjectList[i].get()) {
            object->HandleWorkingState();
        } else {
            // The entry that moves into this index waits for the next cycle of the list.
            genericObjectList.erase(genericObjectList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    ++actualGenericObjectCounter;
    if (chunk * (c + 1) >= genericObjectList.size()) actualGenericObjectCounter = 0;
}

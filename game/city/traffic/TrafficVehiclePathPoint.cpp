/*
 * Prepares a lane point and draws the point that follows it. Awake merges the next normal point
 * and the branches into one list and adds up their weights; GetRandomPathPoint relies on that list
 * and sum, so a link changed after Awake has no effect on the draw. Start adds the point to the
 * traffic handler's list, or warns when there is no handler.
 */
#include "game/city/traffic/TrafficVehiclePathPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"

// The names follow the order of the enumerators in cType, so the two have to change together.
REGISTER_ENUM(TrafficVehiclePathPoint::cType, "normal", "special");
REGISTER_COMPONENT(TrafficVehiclePathPoint, GenericPathPoint) {
    FIELDS(index, probability, type, trafficVehicleNumberPerPoint, LinkedNormalPathPoint,
           LinkedNormalPathPointReverse, LinkedSpecialTrafficVehiclePathPointList, linkedPath, debug,
           linkedGenericTrafficVehicle, LinkedTotalTrafficVehiclePathPointList, totalProbability, isEmpty,
           timeBeforeAllowChanges, basePosition);
}

void TrafficVehiclePathPoint::Awake() {
    basePosition = transform()->position();
    // The list is also a registered field, so entries loaded with the scene would otherwise be
    // doubled here.
    LinkedTotalTrafficVehiclePathPointList.clear();
    if (LinkedNormalPathPoint) LinkedTotalTrafficVehiclePathPointList.push_back(LinkedNormalPathPoint);
    for (const Ref<TrafficVehiclePathPoint>& branch : LinkedSpecialTrafficVehiclePathPointList)
        if (branch) LinkedTotalTrafficVehiclePathPointList.push_back(branch);
    totalProbability = 0;
    for (const Ref<TrafficVehiclePathPoint>& p : LinkedTotalTrafficVehiclePathPointList)
        totalProbability += p->probability;
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
    // The body keeps a point's trigger from counting as static scenery; a point without a collider needs
    // none, and a lane's worth of empty bodies would each be carried through every physics step.
    if (GetComponent<Collider>() && !GetComponent<Rigidbody>())
        gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
}

void TrafficVehiclePathPoint::Start() {
    if (TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get())
        handler->TrafficVehiclePathPointList.push_back(this);
    else
        traffic::BasicFunctions::WarnNoHandler();
}

TrafficVehiclePathPoint* TrafficVehiclePathPoint::GetRandomPathPoint() {
    if (LinkedTotalTrafficVehiclePathPointList.empty()) return nullptr;
    // The max keeps the range from being empty when all weights are 0; no sum then exceeds r = 0
    // and the first entry is returned. With weights 100 and 50, r = 120 passes over the first
    // (100) and takes the second (150).
    const int r = Random::Range(0, std::max(totalProbability, 1));
    int sum = 0;
    for (const Ref<TrafficVehiclePathPoint>& p : LinkedTotalTrafficVehiclePathPointList) {
        // A point destroyed since Awake counts as 0 here though its weight is still in
        // totalProbability, so a high r can run off the end to the fallback below.
        sum += p ? p->probability : 0;
        if (sum > r) return p.get();
    }
    return LinkedTotalTrafficVehiclePathPointList.front().get();
}

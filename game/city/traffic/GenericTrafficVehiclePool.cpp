/*
 * Builds a fixed stock of inactive copies of one vehicle template and lends them to the lanes
 * linked to it. The constructor fills the list, and asking for a vehicle does not enlarge it. The
 * pool keeps no record of loans: a copy counts as free while its game object is inactive, so a
 * borrower claims it by activating it and returns it by deactivating it. A lane has to be linked
 * before it asks, or it gets null.
 */
#include "game/city/traffic/GenericTrafficVehiclePool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/city/traffic/BasicDefines.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_STRUCT(GenericTrafficVehiclePool) {
    FIELDS(baseTemplate, GenericTrafficVehicleList, linkedTrafficVehiclePath);
}

GenericTrafficVehiclePool::GenericTrafficVehiclePool(GenericTrafficVehicle* template_) {
    if (!template_) {
        Debug::LogWarning("Warning: bp is null");
        return;
    }
    // A null template has returned by now, so it uses up no number and leaves an empty pool.
    ++GENERIC_TRAFFIC_VEHICLE_POOL_INDEX;
    baseTemplate = template_;
    GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists(
        traffic::BasicDefines::TRAFFIC_VEHICLES_CONTAINER_NAME);
    const std::string poolName =
        template_->gameObject()->name() + "_Pool_" + std::to_string(GENERIC_TRAFFIC_VEHICLE_POOL_INDEX);
    Transform* poolObj = container->transform()->Find(poolName);
    if (!poolObj) {
        GameObject* created = GameObject::Create(poolName);
        created->transform()->SetParent(container->transform(), false);
        poolObj = created->transform();
    }
    // Without a handler the pool keeps its template but has no copies, so requests give null.
    TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    if (!handler) {
        traffic::BasicFunctions::WarnNoHandler();
        return;
    }
    // Runs from 1 to maxPool inclusive: 3 gives copies ending in _1, _2 and _3, and zero gives
    // none.
    for (int i = 1; i <= handler->maxPool; ++i) {
        GameObject* copy = Object::Instantiate(template_->gameObject(), poolObj, false);
        copy->SetName(template_->gameObject()->name() + "_" + std::to_string(i));
        copy->SetActive(false);
        if (auto* vehicle = copy->GetComponent<GenericTrafficVehicle>())
            GenericTrafficVehicleList.push_back(vehicle);
    }
}

void GenericTrafficVehiclePool::AddLinkedTrafficVehiclePath(TrafficVehiclePath* path) {
    linkedTrafficVehiclePath.push_back(path);
}

bool GenericTrafficVehiclePool::IsLinkedTo(const TrafficVehiclePath* path) const {
    for (const Ref<TrafficVehiclePath>& p : linkedTrafficVehiclePath)
        if (p.get() == path) return true;
    return false;
}

GenericTrafficVehicle* GenericTrafficVehiclePool::GetFreeGenericTrafficVehiclePool(TrafficVehiclePath* path,
                                                                                   bool /*showDebug*/) {
    if (!IsLinkedTo(path)) return nullptr;
    // The copy is returned still inactive, so a second request before the caller activates it
    // gives the same one.
    for (const Ref<GenericTrafficVehicle>& v : GenericTrafficVehicleList)
        if (v && !v->gameObject()->activeSelf()) return v.get();
    return nullptr;
}

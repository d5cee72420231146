#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GenericTrafficVehicle;
class TrafficVehiclePath;

// The pooled copies of one vehicle template.
struct GenericTrafficVehiclePool {
    // Numbers the pools in creation order; never reset.
    static inline int GENERIC_TRAFFIC_VEHICLE_POOL_INDEX = 0;
    Ref<::GenericTrafficVehicle> baseTemplate;
    std::vector<Ref<::GenericTrafficVehicle>> GenericTrafficVehicleList;
    std::vector<Ref<::TrafficVehiclePath>> linkedTrafficVehiclePath;

    GenericTrafficVehiclePool() = default;
    // Creates the handler's number of inactive copies of `template_` under its pool container.
    explicit GenericTrafficVehiclePool(::GenericTrafficVehicle* template_);

    void AddLinkedTrafficVehiclePath(::TrafficVehiclePath* path);
    // The first inactive copy, for a lane linked to this pool; none otherwise.
    ::GenericTrafficVehicle* GetFreeGenericTrafficVehiclePool(::TrafficVehiclePath* path, bool showDebug);
    bool IsLinkedTo(const ::TrafficVehiclePath* path) const;
};

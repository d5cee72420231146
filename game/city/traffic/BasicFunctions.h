#pragma once

#include "engine/core/Behaviour.h"

class GameObject;
class GenericTrafficVehicle;
class TrafficVehiclePath;
class TrafficVehiclePathPoint;
class Transform;

namespace traffic {

// Static look-ups of the traffic module; never placed.
class BasicFunctions : public ::Behaviour {
  public:
    // Each walks from `t` (itself first) up through its parents; none once the root is passed.
    static ::GenericTrafficVehicle* GetParentTrafficGenericVehicle(::Transform* t);
    static ::TrafficVehiclePathPoint* GetParentTrafficVehiclePathPoint(::Transform* t);
    static ::TrafficVehiclePath* GetParentTrafficVehiclePath(::Transform* t);

    // The player as traffic finds it: "Main Camera" -> its CameraControl's player object; none when absent.
    static ::GameObject* GetPlayerThroughMainCamera();
    // The warning every traffic part gives when the scene has no traffic handler.
    static void WarnNoHandler();
};

}  // namespace traffic

#pragma once

#include "game/city/traffic/TrafficVehicleHandler.h"

// The handler variant some scenes carry; adds nothing that runs.
class TrafficVehicleHandlerExtended : public ::TrafficVehicleHandler {
  public:
    bool weHaveToAddComponents = true;
};

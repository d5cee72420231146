#pragma once

#include "engine/core/Behaviour.h"

// Marker on the on-screen control group.
class ZORMobileControlRig : public ::Behaviour {
  public:
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ManageableVehicleExtended;

// Back-reference from a child to its manageable vehicle.
class ManageableVehicleExtendedSpecialChild : public ::Behaviour {
  public:
    Ref<::ManageableVehicleExtended> actualManageableVehicleExtended;
};

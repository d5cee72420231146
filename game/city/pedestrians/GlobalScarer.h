#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/KeyCode.h"

class GenericSafeZone;
class Transform;

// Debug key that frightens every pedestrian.
class GlobalScarer : public ::Behaviour {
  public:
    KeyCode keycodeToScareAll = ::KeyCode::Alpha9;
    float scaredTime = 9.0f;
    Ref<::Transform> safeZone;
    bool scarnow = false;
    std::vector<Ref<::GenericSafeZone>> safeZonesList;
    float safeZoneTotalProbability = 0.0f;
};

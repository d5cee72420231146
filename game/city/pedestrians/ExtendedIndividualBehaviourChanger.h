#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/KeyCode.h"
#include "game/city/pedestrians/GenericIndividualBehaviourChanger.h"

class GenericSafeZone;
class Transform;

// Keyboard staging tool for pedestrian behaviour.
class ExtendedIndividualBehaviourChanger : public ::GenericIndividualBehaviourChanger {
  public:
    KeyCode keycodeToScareAll = ::KeyCode::Alpha8;
    float scaredTime = 9.0f;
    Ref<::Transform> safeZone;
    std::vector<Ref<::GenericSafeZone>> safeZonesList;
    float safeZoneTotalProbability = 0.0f;
};

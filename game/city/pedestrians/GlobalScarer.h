#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/KeyCode.h"

class GenericSafeZone;
class Transform;

// Debug key that frightens every pedestrian; offers the refuges below `safeZone`.
class GlobalScarer : public ::Behaviour {
  public:
    static constexpr float kScareFlagTime = 0.1f;

    KeyCode keycodeToScareAll = ::KeyCode::Alpha9;
    float scaredTime = 9.0f;
    Ref<::Transform> safeZone;
    bool scarnow = false;
    std::vector<Ref<::GenericSafeZone>> safeZonesList;
    float safeZoneTotalProbability = 0.0f;

    void Awake() override;
    ::Transform* GetSafeZone();
    // Raises `scarnow` for a tenth of a second.
    Routine scarrr();
};

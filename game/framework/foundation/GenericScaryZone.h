#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GenericSafeZone;
class Transform;

// A zone that frightens pedestrians and traffic.
class GenericScaryZone : public ::Behaviour {
  public:
    bool hideRendererIfExists = false;
    float scaredTime = 9.0f;
    // Parent of this zone's refuges.
    Ref<::Transform> safeZone;
    std::vector<Ref<::GenericSafeZone>> safeZonesList;
    float safeZoneTotalProbability = 0.0f;

    virtual void AwakeExtended() {}

    // Virtual so that a derived zone can replace the whole creation step.
    void Awake() override;
    // A refuge drawn by probability; safeZone itself when none qualifies.
    ::Transform* GetSafeZone();
};

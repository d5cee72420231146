#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RestorablePhysicObject;

// Restores knocked props once the reference camera is farther than `restoringDistance` from them.
class RestorablePhysicObjectsHandler : public ::Behaviour {
  public:
    static inline Ref<::RestorablePhysicObjectsHandler> Singleton;
    // Emptied when the handler is destroyed.
    static inline std::vector<Ref<::RestorablePhysicObject>> toBeRestoredPhysicObjectsList;

    float restoringDistance = 200.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

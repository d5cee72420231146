#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Removes a dead body a while after it is switched on.
class RemoveBody : public Behaviour {
  public:
    float startTime = 0.0f;
    float bodyStayTime = 0.0f;
    bool vehicle = false;
    Ref<GameObject> GunPickup;

    static constexpr float kVehicleStay = 1.0f;
    static constexpr float kBodyStay = 1.5f;

    // Switching the component on starts the body's stay.
    void OnEnable() override;
    void FixedUpdate() override;

    // Arrows stuck anywhere in `host` drop out: loose, no longer triggers, tagged "Usable" and falling.
    static void ReleaseArrows(GameObject* host);
};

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
};

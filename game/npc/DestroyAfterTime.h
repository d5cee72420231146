#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Destroys its object after a delay.
class DestroyAfterTime : public Behaviour {
  public:
    float waitTime = 0.0f;

    void Start() override;

  private:
    Routine DestroyLater();
};

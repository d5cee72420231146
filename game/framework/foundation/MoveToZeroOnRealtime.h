#pragma once

#include "engine/core/Behaviour.h"

// Moves its object to the origin at creation.
class MoveToZeroOnRealtime : public ::Behaviour {
  public:
    bool localScale = true;

    void Awake() override;
};

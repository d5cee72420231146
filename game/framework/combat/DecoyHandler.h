#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Finds the decoy nearest to a position.
class DecoyHandler : public ::Behaviour {
  public:
    static inline Ref<::DecoyHandler> Singleton;

    bool allowDecoyThrowing = false;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Does nothing; kept for scene compatibility.
class GlobalInputHandler : public ::Behaviour {
  public:
    static inline Ref<::GlobalInputHandler> Singleton;
};

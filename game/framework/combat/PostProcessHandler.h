#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Switches camera effects by name.
class PostProcessHandler : public ::Behaviour {
  public:
    static inline Ref<::PostProcessHandler> Singleton;

    bool loadConfiguredFilters = true;
};

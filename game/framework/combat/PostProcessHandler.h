#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Switches the reference camera's full-screen effects on or off by type name as the scene configuration
// says, once, and shows the blur while paused.
class PostProcessHandler : public ::Behaviour {
  public:
    static inline Ref<::PostProcessHandler> Singleton;

    bool loadConfiguredFilters = true;

    void Start() override;
    void Update() override;

    // Without a reference camera or such an effect on it, nothing happens.
    void EnableFilterByName(bool enableYes, std::string_view filterName);
};

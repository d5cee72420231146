#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Forwards interface button events to the virtual input by name.
class ZORButtonHandler : public ::Behaviour {
  public:
    std::string Name;

    // Called by the interface's button events.
    void SetDownState();
    void SetUpState();
    void SetAxisPositiveState();
    void SetAxisNeutralState();
    void SetAxisNegativeState();
};

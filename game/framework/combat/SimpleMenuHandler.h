#pragma once

#include "engine/core/Behaviour.h"

// A one-button menu: the virtual button "PlayTheGameButton" starts the first level (build index 2).
class SimpleMenuHandler : public ::Behaviour {
  public:
    static constexpr int kFirstLevelIndex = 2;

    void Update() override;
};

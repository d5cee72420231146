#pragma once

#include "game/framework/foundation/GenericGamePlayAreaDelimiter.h"

// Trigger bounding the play area.
class GamePlayAreaDelimiter : public ::GenericGamePlayAreaDelimiter {
  public:
    bool onExitMode = true;
};

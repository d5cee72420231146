#pragma once

#include "engine/core/Behaviour.h"

// Swallows the animation events of a character model.
class AnimatedModelEventReceiver : public ::Behaviour {
  public:
};

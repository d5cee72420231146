#pragma once

#include "engine/core/Behaviour.h"

// Swallows the animation events of a character model.
class AnimatedModelEventReceiver : public ::Behaviour {
  public:
    // The character model's animation events; the body model does the work, these only receive them.
    void ExecuteEvent() {}
    void ExecuteEventNoUpperTransition() {}
    void ItemUsed() {}
    void TurnoffCollider() {}
    void footStep() {}
};

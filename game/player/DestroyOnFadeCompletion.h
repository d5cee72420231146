#pragma once

#include "engine/core/Behaviour.h"

// Destroys its object when its fade completes.
class DestroyOnFadeCompletion : public Behaviour {
  public:
    // The answer to the message "FadeCompleted": the object goes at once.
    void FadeCompleted();
};

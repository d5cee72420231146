#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Quits when the application goes to the background.
class appquit : public ::Behaviour {
  public:
    static inline Ref<::GameObject> appquitonpause;

    bool forceExit = false;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Starts the advertising service once.
class AdvertisingInitializer : public ::Behaviour {
  public:
    static inline Ref<::GameObject> initgoo;
};

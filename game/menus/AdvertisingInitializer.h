#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Starts the advertising service once, with the game's advertising identifier. Kept across scene loads.
class AdvertisingInitializer : public ::Behaviour {
  public:
    static inline Ref<::GameObject> initgoo;

    void Awake() override;
    void Start() override;
};

/*
 * Holds one key code per action and publishes the instance through a static reference when it
 * wakes. Code that reads the bindings through Singleton needs an instance to have woken first.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/KeyCode.h"

// The key bindings shared by the framework's characters and vehicles.
class KeyActionManager : public ::Behaviour {
  public:
    static inline Ref<::KeyActionManager> Singleton;

    KeyCode escapeKey = ::KeyCode::Escape;
    KeyCode returnKey = ::KeyCode::Return;
    KeyCode restartKey = ::KeyCode::R;
    KeyCode reloadCharacterKey = ::KeyCode::E;
    KeyCode actionKey = ::KeyCode::F;
    KeyCode cameraKey = ::KeyCode::C;
    KeyCode boostKey = ::KeyCode::B;
    KeyCode jumpKey = ::KeyCode::Space;
    KeyCode forwardKey = ::KeyCode::W;
    KeyCode backwardKey = ::KeyCode::S;
    KeyCode leftKey = ::KeyCode::A;
    KeyCode rightKey = ::KeyCode::D;
    KeyCode runKey = ::KeyCode::LeftShift;

    // An earlier instance is replaced without a check, so the last one to wake is the one that
    // others see.
    void Awake() override { Singleton = this; }
};

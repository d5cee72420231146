/*
 * Holds the car kit's heads-up settings and publishes the running instance through a static
 * reference.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Heads-up settings of the car kit.
class InGameHudManager : public ::Behaviour {
  public:
    static inline Ref<::InGameHudManager> Singleton;

    bool mobileControls = false;

    virtual bool GetStartingIndicatorsOut() { return true; }
    virtual float GetDirectionalSensitibitySliderValue() { return 1.0f; }
    bool MobileControls() const { return mobileControls; }

    // The reference is set no earlier than this, and a later instance replaces an earlier one.
    void Start() override { Singleton = this; }
};

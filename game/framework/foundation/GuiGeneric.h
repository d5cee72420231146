#pragma once

#include "engine/core/Behaviour.h"

// Base of fading interface elements.
class GuiGeneric : public ::Behaviour {
  public:
    float maxFading = 1.0f;
    float minFading = 0.0f;
    bool debug = false;
    float fading = 1.0f;
    float manualEnabledCounter = 0.0f;

    virtual void StartExtended() {}
    virtual void UpdateExtended() {}

    float Fading() const { return fading; }
    // Clamped to at most maxFading, then to at least minFading (the lower bound wins).
    void SetFading(float value);
    void IncreaseFading(float f) { SetFading(fading + f); }
    void DecreaseFading(float f) { SetFading(fading - f); }
    void SetFadingByState(bool state, float f) { SetFading(state ? fading + f : fading - f); }
    float ManualEnabledCounter() const { return manualEnabledCounter; }
    void SetManualEnabledCounter(float value) { manualEnabledCounter = value; }
    // Fades in while the counter runs, out afterwards; the object is on exactly while it shows.
    void ManualEnabledUpdate(float speed);

    void Start() override { StartExtended(); }
    void Update() override { UpdateExtended(); }
};

#pragma once

#include "engine/core/Behaviour.h"

// Two-state light timer shared by traffic and crossing lights.
class GenericTrafficLightBase : public ::Behaviour {
  public:
    enum class cState { red, green };

    // When set, the light always starts red.
    bool inversed = false;
    float timeInGreen = 30.0f;
    float timeInRed = 30.0f;
    ::GenericTrafficLightBase::cState state = ::GenericTrafficLightBase::cState::green;
    float actualStateTime = 0.0f;

    virtual void SetInitialStateExtended() {}
    virtual bool GetRed() { return state == cState::red; }
    virtual void AwakeExtended() {}
    virtual void DoOnGreen() {}
    virtual void DoOnRed() {}
    virtual void UpdateExtended() {}

    void SetInitialState();
    // The current state's full time again.
    void Reset() { actualStateTime = StateTime(state); }
    float GetActualStateTime() const { return actualStateTime; }

    void Awake() override;
    void Update() override;

  private:
    float StateTime(cState s) const { return s == cState::red ? timeInRed : timeInGreen; }
    void ApplyInitialState();
};

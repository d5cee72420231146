#pragma once

#include "game/framework/combat/Fadeable.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// Base of the framework's buttons: a press plays the connector's click and, when pulsable, shrinks the
// button to 90 % and back.
class GenericButton : public ::Fadeable {
  public:
    bool selected = false;
    bool pulsable = true;
    ::GenericSplineFunction pulsationSpline;

    static constexpr float kPressedScale = 0.9f;
    // With the curve's default walk rate the pulse lasts a quarter of a second.
    static constexpr float kPulseSpeed = 10000.0f;

    virtual void Load() {}
    virtual void DoWhenDetected() {}
    virtual void UpdateExtended() {}
    virtual void ResetMissingScriptsFinderVariables() {}

    void Start() override;

    void DoPression();
    void UpdatePression();
};

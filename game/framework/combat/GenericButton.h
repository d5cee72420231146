#pragma once

#include "game/framework/combat/Fadeable.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// Base of the framework's buttons.
class GenericButton : public ::Fadeable {
  public:
    bool selected = false;
    bool pulsable = true;
    ::GenericSplineFunction pulsationSpline;

    virtual void Load() {}
    virtual void DoWhenDetected() {}
    virtual void UpdateExtended() {}
    virtual void ResetMissingScriptsFinderVariables() {}
};

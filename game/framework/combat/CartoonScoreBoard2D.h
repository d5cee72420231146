#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Text;

// Canvas text that pops.
class CartoonScoreBoard2D : public ::Behaviour {
  public:
    bool scaleAnimation = false;
    Ref<::Text> textComponent;
    Vector3 baseScale;
    ::GenericSplineFunction scaleSpline;
};

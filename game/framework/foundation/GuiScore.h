#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"
#include "game/framework/foundation/GuiGeneric.h"

class Text;

// Fading score text with a bounce.
class GuiScore : public ::GuiGeneric {
  public:
    bool scaleAnimation = false;
    bool inverseAnimation = false;
    Ref<::Text> textComponent;
    Vector3 baseScale;
    ::GenericSplineFunction scaleSpline;
};

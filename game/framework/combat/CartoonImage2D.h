#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Image;

// Canvas image with alpha and a pop.
class CartoonImage2D : public ::Behaviour {
  public:
    bool scaleAnimation = false;
    Vector2 scaleAnimationRange = Vector2(0.5f, 1.5f);
    float scaleAnimationSpeed = 2000.0f;
    Ref<::Image> imageComponent;
    Vector3 baseScale;
    float fading = 1.0f;
    ::GenericSplineFunction scaleSpline;
};

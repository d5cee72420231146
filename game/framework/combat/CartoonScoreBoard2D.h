/*
 * Declares a text component whose SetText starts a pop and whose Update plays it.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Text;

// Canvas text that pops (grows to 1.5 and back) when its text changes.
class CartoonScoreBoard2D : public ::Behaviour {
  public:
    bool scaleAnimation = false;
    Ref<::Text> textComponent;
    // Taken once in Start; the spline's points multiply it.
    Vector3 baseScale;
    ::GenericSplineFunction scaleSpline;

    // Multiplied by the frame time: at 50 frames per second each update advances the spline by 80.
    static constexpr float kPopSpeed = 4000.0f;
    static constexpr float kPopScale = 1.5f;

    void Start() override;
    void Update() override;

    void SetText(const std::string& t);
    void SetColor(Color c);
    void RestartScaleAnimation();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Image;

// A canvas image drawn at its fading, which can pop: from the low end of its scale range past the high
// end back to its own size.
class CartoonImage2D : public ::Behaviour {
  public:
    bool scaleAnimation = false;
    Vector2 scaleAnimationRange = Vector2(0.5f, 1.5f);
    float scaleAnimationSpeed = 2000.0f;
    Ref<::Image> imageComponent;
    Vector3 baseScale;
    float fading = 1.0f;
    // Built on first need.
    ::GenericSplineFunction scaleSpline;

    void Start() override;
    void Update() override;

    ::Image* GetImageComponent() const { return imageComponent.get(); }
    void SetFading(float f) { fading = f; }
    float GetFading() const { return fading; }
    void IncrementFading(float f);
    void DecrementFading(float f);
    void CreateScaleAnimationSpline();
    void RestartScaleAnimation();

  private:
    void EnsureScaleSpline();
};

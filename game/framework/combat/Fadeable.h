#pragma once

#include "engine/core/Behaviour.h"

class Material;
class Renderer;

// The framework's alpha fader: writes `fading` into the first of a canvas image, a raw image, a screen
// texture or a renderer (and its direct children's) it finds on its object, and shows that only while
// the alpha is above 0.
class Fadeable : public ::Behaviour {
  public:
    float fading = 1.0f;
    // Alpha change per second of the increment and decrement steps.
    float speed = 2.0f;
    // When set, the alpha is written only by the fading operations.
    bool manual = false;
    // Added to the alpha written into the children's materials.
    float childDifferential = 0.0f;

    void Start() override;
    void FixedUpdate() override;

    void IncrementFading();
    void DecrementFading();
    void SetFadingByExternal(bool b);
    void SetFading(float f);
    float GetFading() const { return fading; }
    void UpdateFading();
    void GeneralUpdate();

  private:
    static void WriteAlpha(Renderer& renderer, float alpha);
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class Image;

// Fill bar of the kid and Slender scenes.
class ProgressBarScript : public ::Behaviour {
  public:
    // The last enabled bar.
    static inline Ref<::ProgressBarScript> Instance;

    Ref<::Image> slider;
    float maxWidth = 1.0f;
    Ref<::GameObject> slender;
    Ref<::GameObject> lose;

    // minimal until the level modes land: the fill step, and the "Slender" key once the bar is full.
    void AddValue(float x);
    void AddValuekid(float x);

  private:
    bool AddFill(float x);
};

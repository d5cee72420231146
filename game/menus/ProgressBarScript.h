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
};

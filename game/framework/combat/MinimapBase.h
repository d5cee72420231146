#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RectTransform;

// The minimap's disc.
class MinimapBase : public ::Behaviour {
  public:
    Ref<::RectTransform> actualRect;

    // Its own rectangle, taken on first use.
    ::RectTransform* ActualRect();
    // The smaller of |x| and |y| of the rectangle's first local corner: half the smaller side when centred.
    float GetMapRadius();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RectTransform;

// Parent of the minimap's indicator images.
class IndicatorsHandler : public ::Behaviour {
  public:
    Ref<::RectTransform> actualRect;

    // Its own rectangle, taken on first use.
    ::RectTransform* ActualRect();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RectTransform;

// The minimap's disc.
class MinimapBase : public ::Behaviour {
  public:
    Ref<::RectTransform> actualRect;
};

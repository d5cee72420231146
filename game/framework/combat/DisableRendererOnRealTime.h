#pragma once

#include "engine/core/Behaviour.h"

// Hides its renderer at creation.
class DisableRendererOnRealTime : public ::Behaviour {
  public:
};

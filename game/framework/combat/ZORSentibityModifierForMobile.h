#pragma once

#include "engine/core/Behaviour.h"

// Look sensitivities for phones; nothing reads them.
class ZORSentibityModifierForMobile : public ::Behaviour {
  public:
    float XSentibity = 1.0f;
    float YSentibity = 0.25f;
};

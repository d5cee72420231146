#pragma once

#include <string>

#include "game/framework/combat/GenericButton.h"

// Button hit by a ray from the camera.
class Button3D : public ::GenericButton {
  public:
    std::string SpecialTag = "NOT_DEFINED";
};

#pragma once

#include <string>

#include "game/framework/combat/GenericButton.h"

// A button in the world: reacts when the mouse button or a touch is released over its object, seen
// from the reference camera. Every button with the hit object's name reacts.
class Button3D : public ::GenericButton {
  public:
    std::string SpecialTag = "NOT_DEFINED";

    void Update() override;

    void ThrowRayAndTestPressedButtons();
};

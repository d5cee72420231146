#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The driving panel on "VCXCanvas"; down() is the one way out of a car.
class VCXMobileButtons : public ::Behaviour {
  public:
    Ref<::GameObject> gasButton;
    Ref<::GameObject> brakeButton;
    Ref<::GameObject> leftButton;
    Ref<::GameObject> rightButton;
    Ref<::GameObject> handbrakeButton;
    Ref<::GameObject> boostButton;
    Ref<::GameObject> rearbut;
    Ref<::GameObject> rearviewui;
    Ref<::GameObject> hornbutton;
    Ref<::GameObject> playerObj;
};

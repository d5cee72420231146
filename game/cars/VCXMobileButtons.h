#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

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

    void Start() override;

    void ChangeCamera();
    // The one way out of a car: the exit button, a wrecked car, the campaign and the result panels.
    void down();
    // The same two actions for the desktop keys, which work while the panel itself is hidden.
    static void LeaveCar();
    static void NextCamera();

  private:
    Routine HideAtStart();
};

/*
 * Declares a component that hides lock overlays according to the stored map and level progress.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Lock overlays of the ten level buttons.
class Levels : public ::Behaviour {
  public:
    // The digits give the slide's position on the map, so the order matters; an unset one is
    // skipped.
    Ref<::GameObject> Button00;
    Ref<::GameObject> Button01;
    Ref<::GameObject> Button02;
    Ref<::GameObject> Button03;
    Ref<::GameObject> Button04;
    Ref<::GameObject> Button05;
    Ref<::GameObject> Button06;
    Ref<::GameObject> Button07;
    Ref<::GameObject> Button08;
    Ref<::GameObject> Button09;

    void Update() override;

  private:
    void HidePlayableOverlays(int map, int levelUnlock);
};

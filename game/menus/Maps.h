/*
 * Declares a component that reads the store on each Update and switches scene objects to match; in
 * each pair of marks, the field ending in 2 is the "off" one.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Check marks of the enemy selections and the non-stop lock.
class Maps : public ::Behaviour {
  public:
    Ref<::GameObject> UnlockNonstopmode;
    Ref<::GameObject> Easycheck;
    Ref<::GameObject> Easycheck2;
    Ref<::GameObject> Easyrobotcheck;
    Ref<::GameObject> Easyrobotcheck2;
    Ref<::GameObject> Easygrannycheck;
    Ref<::GameObject> Easygrannycheck2;
    Ref<::GameObject> Easyaliencheck;
    Ref<::GameObject> Easyaliencheck2;

    void Update() override;
};

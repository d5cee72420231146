/*
 * Declares the component that activates one of four kid objects at random when it awakes.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Four placements of the kid.
class kidposition : public ::Behaviour {
  public:
    Ref<::GameObject> kid;
    Ref<::GameObject> kid2;
    Ref<::GameObject> kid3;
    Ref<::GameObject> kid4;

    void Awake() override;
};

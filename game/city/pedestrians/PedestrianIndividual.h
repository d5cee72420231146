#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericIndividual.h"

class Animator;
class CharacterController;
class Transform;

// The city's pedestrian with its animated character.
class PedestrianIndividual : public ::GenericIndividual {
  public:
    Ref<::Transform> Character;
    Ref<::Animator> actualAnimator;
    Ref<::CharacterController> actualController;
    std::string actualAnimation = "Idle";
    float handlingHitReceivement = 0.0f;
    std::string animationBeforeHit = "Idle";
    bool init = false;
    Vector3 originalScale;

    // minimal until the pedestrians land: blood at once, gone 1.5 s later.
    void deadtime();

  private:
    Routine DeactivateLater(float seconds);
};

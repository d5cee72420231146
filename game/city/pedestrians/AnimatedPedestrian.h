#pragma once

#include "engine/core/Ref.h"
#include "game/framework/combat/GenericEnemy.h"

class GenericIndividual;

// Lets the framework's weapons hit a pedestrian.
class AnimatedPedestrian : public ::GenericEnemy {
  public:
    Ref<::GenericIndividual> actualPedestrianIndividual;
};

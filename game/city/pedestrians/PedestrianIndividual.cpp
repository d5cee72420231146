#include "game/city/pedestrians/PedestrianIndividual.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

REGISTER_COMPONENT(PedestrianIndividual, GenericIndividual) {
    type.Field("Character", &PedestrianIndividual::Character)
        .Field("actualAnimator", &PedestrianIndividual::actualAnimator)
        .Field("actualController", &PedestrianIndividual::actualController)
        .Field("actualAnimation", &PedestrianIndividual::actualAnimation)
        .Field("handlingHitReceivement", &PedestrianIndividual::handlingHitReceivement)
        .Field("animationBeforeHit", &PedestrianIndividual::animationBeforeHit)
        .Field("init", &PedestrianIndividual::init)
        .Field("originalScale", &PedestrianIndividual::originalScale);
}

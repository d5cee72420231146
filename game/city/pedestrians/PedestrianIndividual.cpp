#include "game/city/pedestrians/PedestrianIndividual.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

REGISTER_COMPONENT(PedestrianIndividual, GenericIndividual) {
    FIELDS(Character, actualAnimator, actualController, actualAnimation, handlingHitReceivement,
           animationBeforeHit, init, originalScale);
}

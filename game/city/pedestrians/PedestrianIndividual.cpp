#include "game/city/pedestrians/PedestrianIndividual.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

REGISTER_COMPONENT(PedestrianIndividual, GenericIndividual) {
    FIELDS(Character, actualAnimator, actualController, actualAnimation, handlingHitReceivement,
           animationBeforeHit, init, originalScale);
}

// minimal until the pedestrians land
namespace {
constexpr float kCorpseStay = 1.5f;
}  // namespace

void PedestrianIndividual::deadtime() {
    Transform* body = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (body && body->childCount() > 1) body->GetChild(1)->gameObject()->SetActive(true);
    StartRoutine(DeactivateLater(kCorpseStay));
}

Routine PedestrianIndividual::DeactivateLater(float seconds) {
    co_await WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}
// end minimal until the pedestrians land

/*
 * Gives a pooled pedestrian its body: animation, hit reactions, ragdoll death and revival.
 * AwakeExtended finds the parts and records the standing pose and scale, which ResurrectExtended
 * restores each time the copy is used again. In between, the hit and brave-state methods mostly
 * choose a name in actualAnimation, and UpdateExtended plays it. GoToDeadExtended hands the body
 * to physics, and deadtime or deadtime2 switches the object off after a delay, so death and
 * revival must undo each other's changes to animator, controller and rigid bodies.
 */
#include "game/city/pedestrians/PedestrianIndividual.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/city/pedestrians/IgnorePedestriansCollider.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(PedestrianIndividual, GenericIndividual) {
    FIELDS(Character, actualAnimator, actualController, actualAnimation, handlingHitReceivement,
           animationBeforeHit, init, originalScale);
    METHODS(deadtime, deadtime2, goidlepe);
}

namespace {

constexpr int kLooksChild = 0;
constexpr int kLayerChild = 0;
constexpr int kDeathEffectChild = 1;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kPercent = 100;
constexpr int kFirstHitBelow = 50;
const Vector3 kSpecialTriggerSize(1.0f, 4.0f, 1.0f);

}  // namespace

// ---- lifecycle

void PedestrianIndividual::AwakeExtended() {
    Character = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Character");
    actualAnimator = Character ? Character->gameObject()->GetComponent<Animator>() : nullptr;
    actualController = GetComponent<CharacterController>();
    if (Character) {
        // The pose is taken before any ragdoll can move the body, as revival puts the body back to
        // exactly these values.
        characterLocalPosition_ = Character->localPosition();
        characterLocalRotation_ = Character->localRotation();
    }
    foundation::BasicFunctions::DeactivateChildsRigidBody(transform());
    originalScale = transform()->localScale() * kScaleOnCreation;
    if (Transform* layer = LooksChild(kLayerChild))
        layer->gameObject()->SetLayer(IndividualHandler::kPedestrianLayer);
    if (Transform* effect = LooksChild(kDeathEffectChild)) effect->gameObject()->SetActive(false);
}

void PedestrianIndividual::OnEnable() {
    // A reused copy may still show the effect that deadtime switched on, so it is hidden each time
    // the object is enabled.
    if (Transform* effect = LooksChild(kDeathEffectChild)) effect->gameObject()->SetActive(false);
    if (Transform* layer = LooksChild(kLayerChild)) layer->gameObject()->SetLayer(kIgnoreRaycastLayer);
}

// Returns a child of the first child, or null when either is missing, so callers must test the
// result. Index 1 needs at least two children below the first child.
Transform* PedestrianIndividual::LooksChild(int index) const {
    const Transform* t = transform();
    if (t->childCount() <= kLooksChild) return nullptr;
    Transform* looks = t->GetChild(kLooksChild);
    return looks->childCount() > index ? looks->GetChild(index) : nullptr;
}

void PedestrianIndividual::UpdateExtended() {
    // Runs first so that an animation restored after a hit is already played in this frame.
    EndHitReaction(Time::deltaTime());
    if (actualAnimator && actualAnimator->isActiveAndEnabled() && !actualAnimator->IsInTransition(0))
        actualAnimator->Play(actualAnimation);
}

// A hit reaction ends after its time, and the pedestrian takes up the animation it had before.
void PedestrianIndividual::EndHitReaction(float dt) {
    // Zero means that no reaction is running. With 0.1 s left and a frame of 0.25 s the timer
    // falls to -0.15, is set back to 0, and the earlier animation returns.
    if (handlingHitReceivement <= 0.0f) return;
    handlingHitReceivement -= dt;
    if (handlingHitReceivement > 0.0f) return;
    handlingHitReceivement = 0.0f;
    actualAnimation = animationBeforeHit;
}

// ---- spawn and revival

void PedestrianIndividual::StartNavigation() {
    // A routine needs an active object to run on, so an inactive pedestrian skips this.
    if (gameObject()->activeInHierarchy()) StartRoutine("SettleNavigation", SettleNavigation());
}

// The agent snaps to the mesh, then stays on only for a pedestrian the player has touched.
Routine PedestrianIndividual::SettleNavigation() {
    if (agent) {
        agent->SetEnabled(true);
        agent->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
    }
    co_await WaitForSeconds(kNavigationSettle);
    // The agent is tested again because it may have gone during the wait, and gorandom is read
    // only now, so its value at the end of the wait decides.
    if (agent) agent->SetEnabled(gorandom);
}

void PedestrianIndividual::ResurrectExtended() {
    // The bodies are stilled before the pose is restored, so that physics does not pull the
    // character away again.
    foundation::BasicFunctions::DeactivateChildsRigidBody(transform());
    if (Character) {
        // The ragdoll may have carried the body off: it stands again where it belongs.
        Character->SetLocalPosition(characterLocalPosition_);
        Character->SetLocalRotation(characterLocalRotation_);
    }
    if (actualAnimator) {
        actualAnimator->cullingMode = AnimatorCullingMode::CullCompletely;
        actualAnimator->SetEnabled(true);
    }
    handlingHitReceivement = 0.0f;
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    if (handler) {
        // Computed from the stored scale and not the current one; otherwise a multiplier of 1.1
        // would make the copy grow with every revival.
        transform()->SetLocalScale(originalScale * handler->individualsScaleMultiplier);
        if (handler->specialCollisionsMode) {
            // A copy is revived many times, so a trigger is added only if none exists; the one
            // added at the first revival is found at the next.
            bool hasTrigger = false;
            for (BoxCollider* box : GetComponents<BoxCollider>()) hasTrigger = hasTrigger || box->isTrigger;
            if (!hasTrigger) {
                auto* box = gameObject()->AddComponent<BoxCollider>();
                box->isTrigger = true;
                box->size = kSpecialTriggerSize;
            }
        }
        if (actualController)
            actualController->SetEnabled(handler->pedestrianCollisionsEnabled &&
                                         !handler->specialCollisionsMode);
    } else if (actualController) {
        actualController->SetEnabled(true);
    }
    DoIgnorePedestriansColliderList(true);
}

// ---- hits and death

void PedestrianIndividual::ReceiveHitExtended(GenericKiller* /*killer*/, Vector3 /*origin*/,
                                              Vector3 /*hitPoint*/, float /*damage*/, float /*speed*/) {
    // A hit during a running reaction is ignored. Otherwise animationBeforeHit would be
    // overwritten with a hit animation, and the pedestrian would return to that instead of to its
    // walk.
    if (actualLife <= 0.0f || handlingHitReceivement > 0.0f) return;
    handlingHitReceivement = kHitReactionTime;
    animationBeforeHit = actualAnimation;
    actualAnimation = Random::Range(0, kPercent) < kFirstHitBelow ? "Shooted_1" : "Shooted_2";
    if (actualAnimator) {
        actualAnimator->StopPlayback();
        actualAnimator->Play(actualAnimation);
    }
}

void PedestrianIndividual::DoOnBraveStateExtended() {
    if (!targetToAttack) return;
    const float d = Vector3::Distance(transform()->position(), targetToAttack->position());
    // Tested from far to near, so braveRunningDistance must exceed braveWalkingDistance for
    // walking to occur. With 10 and 2, a distance of 12 runs, 5 walks and exactly 2 attacks.
    if (d > braveRunningDistance)
        actualAnimation = "Run";
    else if (d > braveWalkingDistance)
        actualAnimation = "Walk";
    else
        actualAnimation = "Attack_1";
}

void PedestrianIndividual::GoToDeadExtended() {
    if (IndividualHandler* handler = IndividualHandler::Singleton.get()) {
        handler->NewIndividualKilling(gameObject(), hudName);
        handler->PlayScreamSoundByGender(gender);
    }
    foundation::BasicFunctions::ActivateChildsRigidBody(transform());
    if (actualAnimator) {
        actualAnimator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
        // The animator must be off while the ragdoll moves, or it would keep writing its own pose
        // onto the bones. ResurrectExtended switches it on again.
        actualAnimator->SetEnabled(false);
    }
    if (actualController) actualController->SetEnabled(false);
    scared = false;
    DoIgnorePedestriansColliderList(false);
}

void PedestrianIndividual::deadtime() {
    if (Transform* effect = LooksChild(kDeathEffectChild)) effect->gameObject()->SetActive(true);
    StartRoutine(RemoveBodyAfter(kBodyStays));
}

// Like deadtime but without the death effect, and with its own delay for the body.
void PedestrianIndividual::deadtime2() {
    StartRoutine(RemoveBodyAfter(kBlownBodyStays));
}

Routine PedestrianIndividual::RemoveBodyAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    // Switching the object off also frees its place: the point's next HandlePool sees the inactive
    // pedestrian and drops its link.
    gameObject()->SetActive(false);
}

void PedestrianIndividual::DoIgnorePedestriansColliderList(bool /*resurrect*/) {
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    if (!handler || !handler->ignorePedestriansCollidersEnabled) return;
    // The scene is searched anew on each call, so markers added since the last one count too.
    // Those with ignoreEnabled off or without a collider are passed over.
    for (IgnorePedestriansCollider* marker : Object::FindObjectsOfType<IgnorePedestriansCollider>()) {
        if (!marker->ignoreEnabled) continue;
        if (Collider* other = marker->GetComponent<Collider>())
            foundation::BasicFunctions::IgnoreCollisionsWith(transform(), other, false);
    }
}

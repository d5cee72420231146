#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericIndividual.h"

class Animator;
class CharacterController;
class Transform;

// The city's pedestrian with its animated character: animator states, a ragdoll at death, collisions
// and the removal of its body.
class PedestrianIndividual : public ::GenericIndividual {
  public:
    static constexpr float kHitReactionTime = 0.3f;
    static constexpr float kBodyStays = 1.5f;
    static constexpr float kBlownBodyStays = 0.1f;
    static constexpr float kNavigationSettle = 0.1f;
    static constexpr float kScaleOnCreation = 1.25f;

    Ref<::Transform> Character;
    Ref<::Animator> actualAnimator;
    Ref<::CharacterController> actualController;
    std::string actualAnimation = "Idle";
    // Above 0 while a hit reaction plays; the pedestrian stands still meanwhile.
    float handlingHitReceivement = 0.0f;
    std::string animationBeforeHit = "Idle";
    bool init = false;
    Vector3 originalScale;

    void OnEnable() override;

    void AwakeExtended() override;
    void UpdateExtended() override;
    void GoToIdleExtended() override { actualAnimation = "Idle"; }
    void GoToWalkExtended() override { actualAnimation = "Walk"; }
    void GoToRunExtended() override { actualAnimation = "Run"; }
    void GoToScaredExtended() override { actualAnimation = "Run"; }
    void GoToDeadExtended() override;
    void ResurrectExtended() override;
    void ReceiveHitExtended(::GenericKiller* killer, Vector3 origin, Vector3 hitPoint, float damage,
                            float speed) override;
    bool GetSpecialNoMovementState() override { return handlingHitReceivement > 0.0f; }
    void DoOnBraveStateExtended() override;
    void DoOnFearFulStateExtended() override { actualAnimation = "Run"; }

    // Body removal: the death effect shows and the pedestrian goes 1.5 s later.
    void deadtime();
    // Body removal after an explosion: gone 0.1 s later.
    void deadtime2();
    // Shows "Idle" without changing the state.
    void goidlepe() { GoToIdleExtended(); }
    // The pedestrian's colliders ignore every marked collider, when the handler asks for it.
    void DoIgnorePedestriansColliderList(bool resurrect);

  protected:
    void StartNavigation() override;

  private:
    ::Transform* LooksChild(int index) const;
    Routine RemoveBodyAfter(float seconds);
    Routine SettleNavigation();
    void EndHitReaction(float dt);

    Vector3 characterLocalPosition_;
    Quaternion characterLocalRotation_;
};

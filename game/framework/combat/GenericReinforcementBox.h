#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class AudioClip;
class GameObject;

// Base of the supply boxes: the player's character takes one by touching it; the box vanishes and comes
// back at its place a while later, popping in from a tenth of its size past twice it.
class GenericReinforcementBox : public ::Behaviour {
  public:
    Ref<::AudioClip> objectTakenSound;
    float lifeForMainCharacter = 100.0f;
    float timeToReappear = 4.0f;
    Vector3 basePosition;
    Vector3 baseScale = Vector3(1.0f, 1.0f, 1.0f);
    Quaternion baseRotation = Quaternion::identity;
    float counterBeforeReappear = 0.0f;
    bool haveToReappear = false;
    ::GenericSplineFunction reappearSpline;
    Ref<::GameObject> audioSourcesContainer;
    Ref<::GameObject> audioEmitterObject;

    // Where a taken box waits.
    static inline const Vector3 kTakenPosition = Vector3(9999.0f, 9999.0f, 9999.0f);
    static constexpr float kTakenVolume = 0.4f;
    // With the curve's default walk rate the pop-in lasts a quarter of a second.
    static constexpr float kPopInSpeed = 10000.0f;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& col) override;

    // Plays the taken sound at the box; each box adds its effect on the player's character.
    virtual void BoxAction();

  private:
    void Take();
    void Reappear();
};

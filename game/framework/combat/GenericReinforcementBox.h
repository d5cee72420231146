#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class AudioClip;
class GameObject;

// Base of the supply boxes; comes back after a while.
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

    virtual void BoxAction() {}
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericWeaponBase.h"

class AudioClip;
class GameObject;

// Base of every framework explosive.
class ExplosionableObject : public ::GenericWeaponBase {
  public:
    static inline std::vector<Ref<::ExplosionableObject>> explosionableObjectList;

    Ref<::GameObject> explosionParticle;
    Ref<::AudioClip> explosionSound;
    Ref<::GameObject> particleContainer;
    Ref<::GameObject> audioSourcesContainer;
    Ref<::GameObject> audioEmitterObject;

    // Explosives closer than this to a blast hear of it.
    static constexpr float kChainReactionDistance = 10.0f;

    virtual void StartExtended() {}
    virtual void DoSomethingBecauseImNearToExplosion(std::string /*zone*/) {}

    void Start() override;
    void OnDestroy() override;

    // Tells every other explosive within reach that this one went off.
    void CollideAllNearExplosionableObjects();
};

/*
 * Sets up what explosives share and passes a blast on to its neighbours. Start enters the object
 * in a static list, finds the particle and audio containers and builds a sound emitter of its own.
 * When one goes off, CollideAllNearExplosionableObjects walks that list and calls a virtual
 * reaction on those within reach, which does nothing unless a derived class overrides it.
 */
#include "game/framework/combat/ExplosionableObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(ExplosionableObject, GenericWeaponBase) {
    FIELDS(explosionParticle, explosionSound, particleContainer, audioSourcesContainer, audioEmitterObject);
}

void ExplosionableObject::Start() {
    using foundation::BasicFunctions;
    explosionableObjectList.emplace_back(this);
    particleContainer = BasicFunctions::CreateContainerIfNotExists("_PARTICLES");
    audioSourcesContainer = BasicFunctions::CreateContainerIfNotExists("_AUDIO_SOURCES");
    GameObject* emitter = GameObject::Create("MineAudioEmitter");
    emitter->transform()->SetParent(audioSourcesContainer->transform(), false);
    emitter->AddComponent<AudioSource>()->clip = explosionSound;
    audioEmitterObject = emitter;
    // Last, so that a derived class finds the containers and the emitter ready.
    StartExtended();
}

void ExplosionableObject::OnDestroy() {
    // The registry lives as long as one scene.
    explosionableObjectList.clear();
}

void ExplosionableObject::CollideAllNearExplosionableObjects() {
    const Vector3 here = transform()->position();
    // Snapshot: a reacting explosive may start or destroy others.
    const std::vector<Ref<ExplosionableObject>> others = explosionableObjectList;
    for (const Ref<ExplosionableObject>& other : others) {
        if (!other || other.get() == this) continue;
        // The limit is exclusive: an explosive 9.9 away hears of the blast, one exactly 10 away
        // does not.
        if (Vector3::Distance(other->transform()->position(), here) < kChainReactionDistance)
            other->DoSomethingBecauseImNearToExplosion("CollideAllNearExplosionableObjects");
    }
}

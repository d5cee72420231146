/*
 * Builds a set of audio sources for one clip and plays them in turn. CreatePool fills
 * audioSourceList and has to come before Play, which does nothing on an empty list. Pools for the
 * same clip share the voice objects, but each adds its own sources to them.
 */
#include "game/framework/combat/SoundPool.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(SoundPool, Behaviour) {
    FIELDS(audioSourceList, actualPoolIndex);
}

namespace {

constexpr const char* kSoundPoolsContainer = "_SOUND_POOLS";

// Returns the first direct child with this name, so a second pool for a clip reuses the objects of
// the first.
Transform* ChildNamedOrNew(Transform* parent, const std::string& name) {
    for (Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child;
    }
    GameObject* made = GameObject::Create(name);
    made->transform()->SetParent(parent, false);
    return made->transform();
}

}  // namespace

void SoundPool::CreatePool(const std::string& objectName, ::AudioClip* clip, int voices) {
    if (clip == nullptr) {
        Debug::LogWarning("WARNING: You need a clip sound for this weapon: " + objectName);
        return;
    }
    GameObject* pools = foundation::BasicFunctions::CreateContainerIfNotExists(kSoundPoolsContainer);
    Transform* container = ChildNamedOrNew(pools->transform(), clip->name() + "_Pool");
    // Voices count from 1 while the list counts from 0: shot_pool_1 is entry 0. Zero or fewer
    // voices add nothing.
    for (int i = 1; i <= voices; ++i) {
        Transform* voice = ChildNamedOrNew(container, clip->name() + "_pool_" + std::to_string(i));
        auto* source = voice->gameObject()->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        audioSourceList.push_back(source);
    }
}

void SoundPool::Play(float volume) {
    // Also keeps the modulo below from dividing by zero.
    if (audioSourceList.empty()) return;
    if (actualPoolIndex < 0 || actualPoolIndex >= static_cast<int>(audioSourceList.size()))
        actualPoolIndex = 0;
    if (AudioSource* source = audioSourceList[actualPoolIndex].get()) {
        source->Stop();
        source->Play();
        source->volume = volume;
    }
    // Moves on even if this source is gone. With 24 sources, index 23 is followed by 0.
    actualPoolIndex = (actualPoolIndex + 1) % static_cast<int>(audioSourceList.size());
}

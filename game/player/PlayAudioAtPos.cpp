#include "game/player/PlayAudioAtPos.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/services/Debug.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/TempAudioTimer.h"

namespace {

constexpr int kSoundPlayerPool = 0;

// One message for a run of silent calls, so that a scene without sound players does not flood the log.
void WarnSilent(const char* why) {
    static const void* warnedFor = &warnedFor;  // no pool warned about yet
    const void* pool = KelObjectPool::instance.get();
    if (pool == warnedFor) return;
    warnedFor = pool;
    Debug::LogWarning(std::string("PlayAudioAtPos: ") + why + "; positional sounds stay silent");
}

}  // namespace

AudioSource* PlayAudioAtPos::PlayClipAt(AudioClip* clip, const Vector3& position, float volume,
                                        float spatialBlend, float pitch, float minDistance,
                                        float maxDistance) {
    if (!clip) return nullptr;
    KelObjectPool* pool = KelObjectPool::instance.get();
    if (!pool) {
        WarnSilent("the scene has no KelObjectPool");
        return nullptr;
    }
    GameObject* player = pool->SpawnPooledObj(kSoundPlayerPool, position, Quaternion::identity);
    if (!player) return nullptr;
    TempAudioTimer* timer = player->GetComponent<TempAudioTimer>();
    AudioSource* source = timer ? timer->aSource.get() : nullptr;
    if (!source) {
        WarnSilent("a sound player of pool 0 lacks its TempAudioTimer or that timer's aSource");
        return nullptr;
    }
    source->clip = clip;
    source->spatialBlend = spatialBlend;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    source->volume = volume;
    source->pitch = pitch;
    source->Play();
    // A player taken back by the ring while still sounding starts a fresh timer for its new clip.
    timer->StopAllRoutines();
    timer->StartRoutine(timer->DeactivateTimer(clip->length()));
    return source;
}

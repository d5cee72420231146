#include "game/player/PlayAudioAtPos.h"

#include "engine/audio/AudioSource.h"

// Until the scene's object pool hands out its sound players, each sound gets a temporary source of
// its own, removed by the engine when the clip has played.
AudioSource* PlayAudioAtPos::PlayClipAt(AudioClip* clip, const Vector3& position, float volume,
                                        float spatialBlend, float pitch, float minDistance,
                                        float maxDistance) {
    if (!clip) return nullptr;
    AudioSource* source = AudioSource::PlayClipAtPoint(clip, position, volume);
    if (!source) return nullptr;
    source->spatialBlend = spatialBlend;
    source->pitch = pitch;
    source->minDistance = minDistance;
    source->maxDistance = maxDistance;
    return source;
}

/*
 * Builds a named child object at the pose of a given object, puts a fully positional audio source
 * on it and returns that source, optionally playing it and scheduling the child's removal.
 */
#include "game/cars/VCXCreateAudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(VCXCreateAudioSource) {}

AudioSource* VCXCreateAudioSource::NewAudioSource(GameObject* go, const std::string& audioName,
                                                  float minDistance, float volume, AudioClip* audioClip,
                                                  bool loop, bool playNow, bool destroyAfterFinished) {
    GameObject* holder = GameObject::Create(audioName);
    holder->transform()->SetPosition(go->transform()->position());
    holder->transform()->SetRotation(go->transform()->rotation());
    holder->transform()->SetParent(go->transform(), true);
    auto* source = holder->AddComponent<AudioSource>();
    // Off, so that playNow alone decides whether the sound starts here.
    source->playOnAwake = false;
    source->minDistance = minDistance;
    source->volume = volume;
    source->clip = audioClip;
    source->loop = loop;
    source->spatialBlend = 1.0f;
    if (playNow) source->Play();
    // The countdown starts now and lasts one clip length, whether or not the source plays or
    // loops.
    if (destroyAfterFinished) Object::Destroy(holder, audioClip ? audioClip->length() : 0.0f);
    holder->transform()->SetParent(go->transform(), true);
    return source;
}

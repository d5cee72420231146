#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioSource;
class GameObject;
class ParticleSystem;
class WheelCollider;

// Tyre smoke and skid sound of a wheel hub.
class WheelEffects : public ::Behaviour {
  public:
    Ref<::ParticleSystem> skidmarkSmoke;
    Ref<::WheelCollider> wheelCollider;
    Ref<::AudioSource> audioSource;
    float counterBeforeContain = 2.0f;
    bool haveToLoad = true;
    bool PlayingAudio = false;

    // Once: a copy of the smoke template under the wheel, and the wheel's own collider and sound.
    void LoadWheelEffects(::GameObject* smokeTemplate);
    void EmitTyreSmoke();
    void PlayAudio();
    void StopAudio();
};

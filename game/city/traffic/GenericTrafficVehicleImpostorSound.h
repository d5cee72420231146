/*
 * Declares the engine sound's clips, pitch settings and sources, together with the switches that
 * turn the sound on and off.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioSource;
class GenericTrafficVehicleImpostor;

// Optional engine sound of the simple body.
class GenericTrafficVehicleImpostorSound : public ::Behaviour {
  public:
    // The names registered in the source file follow this order, so a new value needs its name
    // there at the same position.
    enum class EngineAudioOptions { Simple, FourChannel };

    ::GenericTrafficVehicleImpostorSound::EngineAudioOptions engineSoundStyle =
        ::GenericTrafficVehicleImpostorSound::EngineAudioOptions::FourChannel;
    Ref<::AudioClip> lowAccelClip;
    Ref<::AudioClip> lowDecelClip;
    Ref<::AudioClip> highAccelClip;
    Ref<::AudioClip> highDecelClip;
    float pitchMultiplier = 1.0f;
    float lowPitchMin = 1.0f;
    float lowPitchMax = 6.0f;
    float highPitchMultiplier = 0.25f;
    // Start overwrites this with 500, so a value set before it does not last.
    float maxRolloffDistance = 500.0f;
    float dopplerLevel = 1.0f;
    bool useDoppler = true;
    Ref<::AudioSource> m_LowAccel;
    Ref<::AudioSource> m_LowDecel;
    Ref<::AudioSource> m_HighAccel;
    Ref<::AudioSource> m_HighDecel;
    bool m_StartedSound = false;
    Ref<::GenericTrafficVehicleImpostor> actualImpostor;
    Ref<::AudioSource> source;
    bool activate = false;

    void Start() override;

    void StartSound();
    void StopSound();
    void onoff();
    ::AudioSource* SetUpEngineAudioSource(::AudioClip* clip);
    // The blend is not clamped: from 1 to 6, a value of 0.5 gives 3.5 and 1.5 gives 8.5, beyond
    // the upper end.
    static float ULerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }
};

/*
 * Declares the engine sound of a car: four clips, the tuning values, and the sources that exist
 * only while the camera is in range.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class AudioClip;
class AudioSource;
class CarController;

// Engine sound of the framework car.
class CarAudio : public ::Behaviour {
  public:
    enum class EngineAudioOptions { Simple, FourChannel };

    ::CarAudio::EngineAudioOptions engineSoundStyle = ::CarAudio::EngineAudioOptions::FourChannel;
    Ref<::AudioClip> lowAccelClip;
    Ref<::AudioClip> lowDecelClip;
    Ref<::AudioClip> highAccelClip;
    Ref<::AudioClip> highDecelClip;
    float pitchMultiplier = 1.0f;
    // Pitch runs from this value at zero revs to lowPitchMax at revs of 1.
    float lowPitchMin = 1.0f;
    float lowPitchMax = 6.0f;
    // Applied on top of pitchMultiplier, for the high clips only.
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500.0f;
    float dopplerLevel = 1.0f;
    bool useDoppler = true;
    // Empty while out of range; the Simple style fills m_HighAccel alone.
    Ref<::AudioSource> m_LowAccel;
    Ref<::AudioSource> m_LowDecel;
    Ref<::AudioSource> m_HighAccel;
    Ref<::AudioSource> m_HighDecel;
    // True exactly while StartSound's sources are in place; Update relies on it to create them
    // once.
    bool m_StartedSound = false;
    Ref<::CarController> m_CarController;

    void Start() override;
    void Update() override;

  private:
    void StartSound();
    // Only the sources this component made: other sounds on the car are not its to remove.
    void StopSound();
    ::AudioSource* SetUpEngineAudioSource(::AudioClip* clip);
    void MixFourChannels(float pitch);
    void ApplyDoppler();
    Vector3 ListenerPosition() const;
};

/*
 * Makes a car's engine audible near the camera by creating looping audio sources on the car and
 * destroying them when the camera is far away. Update first settles whether the sources should
 * exist, then sets their pitch from the engine's revs and their volume from revs and throttle, and
 * applies the Doppler level last. m_StartedSound records which state holds, so StartSound and
 * StopSound alternate and never create a second set.
 */
#include "game/framework/vehicles/CarAudio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_ENUM(CarAudio::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(CarAudio, Behaviour) {
    FIELDS(engineSoundStyle, lowAccelClip, lowDecelClip, highAccelClip, highDecelClip, pitchMultiplier,
           lowPitchMin, lowPitchMax, highPitchMultiplier, maxRolloffDistance, dopplerLevel, useDoppler,
           m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel, m_StartedSound, m_CarController);
}

namespace {
constexpr float kMinDistance = 5.0f;
// Between these two rev values the low and high clips cross-fade; below 0.2 only the low ones
// sound, above 0.8 only the high ones.
constexpr float kHighFadeFrom = 0.2f;
constexpr float kHighFadeTo = 0.8f;

// Maps 0 to 0 and 1 to 1 but bulges upwards: 0.5 gives 0.75. Halfway through a fade both sides are
// thus at 0.75, which keeps the mix from dipping in the middle.
float Curve(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}

// Takes an empty reference too, since the Simple style fills only one of the four.
void DestroySource(Ref<::AudioSource>& source) {
    if (source) Object::Destroy(source.get());
    source = nullptr;
}
}  // namespace

void CarAudio::Start() {
    m_CarController = GetComponent<::CarController>();
}

void CarAudio::Update() {
    const float distance = (ListenerPosition() - transform()->position()).magnitude();
    if (m_StartedSound && distance > maxRolloffDistance) StopSound();
    // Both comparisons are strict, so at exactly maxRolloffDistance the sound stays as it was.
    if (!m_StartedSound && distance < maxRolloffDistance) StartSound();
    // Without a controller the sources still come and go with distance, but they keep the zero
    // volume they were created with.
    if (!m_StartedSound || !m_CarController) return;

    const float revs = m_CarController->Revs;
    // With the default limits, revs of 0.5 give 1 + 5 * 0.5 = 3.5; revs above 1 are held at
    // lowPitchMax.
    const float pitch = std::fmin(lowPitchMax, lowPitchMin + (lowPitchMax - lowPitchMin) * revs);
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        if (m_HighAccel) {
            m_HighAccel->pitch = pitch * pitchMultiplier * highPitchMultiplier;
            m_HighAccel->volume = 1.0f;
        }
    } else {
        MixFourChannels(pitch);
    }
    ApplyDoppler();
}

void CarAudio::StartSound() {
    m_HighAccel = SetUpEngineAudioSource(highAccelClip.get());
    // The style is read when the sources are made and again in each Update. If it changes in
    // between, some references are empty, which is why the mixing checks each one.
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = SetUpEngineAudioSource(lowAccelClip.get());
        m_LowDecel = SetUpEngineAudioSource(lowDecelClip.get());
        m_HighDecel = SetUpEngineAudioSource(highDecelClip.get());
    }
    m_StartedSound = true;
}

void CarAudio::StopSound() {
    DestroySource(m_LowAccel);
    DestroySource(m_LowDecel);
    DestroySource(m_HighAccel);
    DestroySource(m_HighDecel);
    m_StartedSound = false;
}

::AudioSource* CarAudio::SetUpEngineAudioSource(::AudioClip* clip) {
    auto* source = gameObject()->AddComponent<::AudioSource>();
    source->clip = clip;
    // Silent until the mix sets a volume, so a new source does not burst out at full level.
    source->volume = 0.0f;
    source->loop = true;
    source->minDistance = kMinDistance;
    // Copied once: a later change of maxRolloffDistance moves the on/off distance but not the
    // sources already playing.
    source->maxDistance = maxRolloffDistance;
    source->dopplerLevel = 0.0f;
    // A random start point keeps cars that share a clip from sounding in step. The check matters
    // because a clip slot may be empty.
    if (clip) source->SetTime(Random::Range(0.0f, clip->length()));
    source->Play();
    return source;
}

void CarAudio::MixFourChannels(float pitch) {
    // The sign is dropped, so reverse throttle sounds as loaded as forward throttle.
    const float accel = std::fabs(m_CarController->AccelInput);
    const float accelFade = Curve(accel);
    const float decelFade = Curve(1.0f - accel);
    const float highFade = Curve(Mathf::InverseLerp(kHighFadeFrom, kHighFadeTo, m_CarController->Revs));
    // InverseLerp clamps to 0..1. At revs of 0.35 it gives 0.25, so the high share is 0.4375 and
    // the low share 0.9375.
    const float lowFade = Curve(1.0f - Mathf::InverseLerp(kHighFadeFrom, kHighFadeTo, m_CarController->Revs));
    const float lowPitch = pitch * pitchMultiplier;
    const float highPitch = pitch * highPitchMultiplier * pitchMultiplier;
    if (m_LowAccel) {
        m_LowAccel->pitch = lowPitch;
        m_LowAccel->volume = lowFade * accelFade;
    }
    if (m_LowDecel) {
        m_LowDecel->pitch = lowPitch;
        m_LowDecel->volume = lowFade * decelFade;
    }
    if (m_HighAccel) {
        m_HighAccel->pitch = highPitch;
        m_HighAccel->volume = highFade * accelFade;
    }
    if (m_HighDecel) {
        m_HighDecel->pitch = highPitch;
        m_HighDecel->volume = highFade * decelFade;
    }
}

void CarAudio::ApplyDoppler() {
    const float level = useDoppler ? dopplerLevel : 0.0f;
    for (::AudioSource* source : {m_LowAccel.get(), m_LowDecel.get(), m_HighAccel.get(), m_HighDecel.get()})
        if (source) source->dopplerLevel = level;
}

// Prefers the camera from WeAreTheMainCamera and falls back to the engine's main camera.
Vector3 CarAudio::ListenerPosition() const {
    ::Camera* camera = WeAreTheMainCamera::RealCamera();
    if (!camera) camera = ::Camera::main();
    // Without a camera nothing listens: the car counts as out of range.
    return camera ? camera->transform()->position()
                  : transform()->position() + Vector3(maxRolloffDistance + 1.0f, 0, 0);
}

/*
 * Creates and switches the audio sources of a simple body's engine. Start adds one plain source,
 * which StartSound turns on and onoff turns off, while StopSound reaches the sources made by
 * SetUpEngineAudioSource as well.
 */
#include "game/city/traffic/GenericTrafficVehicleImpostorSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

REGISTER_ENUM(GenericTrafficVehicleImpostorSound::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(GenericTrafficVehicleImpostorSound, Behaviour) {
    FIELDS(engineSoundStyle, lowAccelClip, lowDecelClip, highAccelClip, highDecelClip, pitchMultiplier,
           lowPitchMin, lowPitchMax, highPitchMultiplier, maxRolloffDistance, dopplerLevel, useDoppler,
           m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel, m_StartedSound, actualImpostor, source,
           activate);
}

namespace {

constexpr float kMaxRolloff = 500.0f;

}  // namespace

void GenericTrafficVehicleImpostorSound::Start() {
    maxRolloffDistance = kMaxRolloff;
    source = gameObject()->AddComponent<AudioSource>();
}

void GenericTrafficVehicleImpostorSound::StartSound() {
    // The flag is set even when Start has not yet made the source, so it records the request and
    // not that something is audible.
    m_StartedSound = true;
    if (source) source->SetEnabled(true);
}

void GenericTrafficVehicleImpostorSound::StopSound() {
    for (AudioSource* s : GetComponents<AudioSource>()) s->SetEnabled(false);
    m_StartedSound = false;
}

void GenericTrafficVehicleImpostorSound::onoff() {
    // Unlike StopSound, this leaves m_StartedSound unchanged and touches only the source made in
    // Start.
    if (source) source->SetEnabled(false);
}

AudioSource* GenericTrafficVehicleImpostorSound::SetUpEngineAudioSource(AudioClip* clip) {
    auto* s = gameObject()->AddComponent<AudioSource>();
    s->clip = clip;
    // The source starts silent, so the caller has to raise the volume before it is heard.
    s->volume = 0.0f;
    s->loop = true;
    // Without a clip the source is still created and returned, but disabled.
    s->SetEnabled(clip != nullptr);
    return s;
}

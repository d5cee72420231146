/*
 * Forwards the static volume and pause settings to the current engine's mixer and enters or leaves
 * its listener list on enable and disable; without a mixer, setters do nothing and getters report
 * full volume, unpaused.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_COMPONENT(AudioListener, Behaviour) {}

namespace {
AudioMixer* Mixer() {
    Engine* e = Engine::current();
    return e ? e->GetModule<AudioMixer>() : nullptr;
}
}  // namespace

float AudioListener::volume() {
    AudioMixer* m = Mixer();
    return m ? m->listenerVolume : 1.0f;
}

// A NaN or infinite volume becomes 1, because clamping alone could let NaN through into every
// gain.
void AudioListener::SetVolume(float volume) {
    if (AudioMixer* m = Mixer()) m->listenerVolume = std::isfinite(volume) ? Mathf::Clamp01(volume) : 1.0f;
}

bool AudioListener::pause() {
    AudioMixer* m = Mixer();
    return m && m->listenerPaused;
}

void AudioListener::SetPause(bool paused) {
    if (AudioMixer* m = Mixer()) m->listenerPaused = paused;
}

void AudioListener::OnEnable() {
    if (AudioMixer* m = Mixer()) m->AddListener(this);
}

void AudioListener::OnDisable() {
    if (AudioMixer* m = Mixer()) m->RemoveListener(this);
}

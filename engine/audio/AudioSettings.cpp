/*
 * Reads the clock and sample rate from the current engine's mixer; without one, it reports time 0
 * and the default rate.
 */
#include "engine/audio/AudioSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace {
AudioMixer* Mixer() {
    Engine* e = Engine::current();
    return e ? e->GetModule<AudioMixer>() : nullptr;
}
}  // namespace

double AudioSettings::dspTime() {
    AudioMixer* m = Mixer();
    return m ? m->dspTime() : 0.0;
}

int AudioSettings::outputSampleRate() {
    AudioMixer* m = Mixer();
    return m ? m->sampleRate() : AudioMixer::kDefaultSampleRate;
}

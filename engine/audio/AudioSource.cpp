/*
 * Plays one main clip and a set of overlapping one-shots per source, timed in samples of the
 * mixer's clock. The play calls only record a voice and its start sample; sound appears when the
 * mixer calls ComputeGains and then MixInto or Advance, which run each voice through RunVoice.
 * main_, playing_, paused_ and endSample_ describe the current sound, while pendingPosition_ keeps
 * a seek made before it starts. Starting needs an enabled source, and disabling one stops
 * everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(AudioRolloffMode, "Logarithmic", "Linear", "Custom");

REGISTER_COMPONENT(AudioSource, Behaviour) {
    FIELDS(clip, volume, pitch, loop, mute, playOnAwake, spatialBlend, panStereo, minDistance, maxDistance,
           rolloffMode, customRolloffCurve, dopplerLevel, spread, reverbZoneMix, priority, bypassEffects,
           bypassListenerEffects, bypassReverbZones, ignoreListenerPause, ignoreListenerVolume);
    METHODS(Play, PlayDelayed, Stop, Pause, UnPause);
}

namespace {
constexpr size_t kMaxOneShots = 32;

AudioMixer* Mixer() {
    Engine* e = Engine::current();
    return e ? e->GetModule<AudioMixer>() : nullptr;
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

int64_t AudioSource::NowSample() const {
    AudioMixer* m = Mixer();
    return m ? m->sampleClock() : 0;
}

// Rounds to the nearest sample: 0.097 s at 44100 Hz is 4277.7, so 4278.
int64_t AudioSource::ClockSample(double time) const {
    AudioMixer* m = Mixer();
    int rate = m ? m->sampleRate() : AudioMixer::kDefaultSampleRate;
    return std::llround(time * rate);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("AudioSource.") + what + ": can not play a disabled audio source on '" +
                          name() + "'");
        return false;
    }
    return true;
}

// Common end of Play, PlayDelayed and PlayScheduled; it replaces whatever the main voice was doing
// and leaves one-shots alone.
void AudioSource::StartMain(int64_t startSample) {
    if (!CanPlay("Play")) return;
    if (!clip) {
        playing_ = false;
        return;
    }
    main_.clip = clip;
    // A seek made while stopped is used for this one start, then cleared below.
    main_.position = pendingPosition_;
    // A start time already past means now, from the chosen position; the missed part is not
    // skipped.
    main_.startSample = std::max(startSample, NowSample());
    main_.scale = 1.0f;
    pendingPosition_ = 0.0;
    // Clears any scheduled end, so SetScheduledEndTime has to be called after the play call it
    // belongs to.
    endSample_ = -1;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Play() {
    // Play after Pause resumes where the sound stopped; otherwise it starts over.
    if (playing_ && paused_ && main_.clip == clip) {
        paused_ = false;
        return;
    }
    StartMain(NowSample());
}

void AudioSource::PlayDelayed(float delay) {
    // The delay becomes a sample count added to the clock: 0.5 s at 44100 Hz starts 22050 samples
    // from now. Negative or non-finite delays count as 0.
    StartMain(NowSample() + ClockSample(std::max(0.0f, Finite(delay, 0.0f))));
}

void AudioSource::PlayScheduled(double time) {
    if (!std::isfinite(time)) {
        Debug::LogWarning("AudioSource.PlayScheduled: time is not a number on '" + name() + "'");
        return;
    }
    StartMain(ClockSample(time));
}

// Works only while the start is still ahead; once the voice has begun, the call is ignored.
void AudioSource::SetScheduledStartTime(double time) {
    if (playing_ && std::isfinite(time) && NowSample() < main_.startSample)
        main_.startSample = std::max(ClockSample(time), NowSample());
}

void AudioSource::SetScheduledEndTime(double time) {
    if (playing_ && std::isfinite(time)) endSample_ = ClockSample(time);
}

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Debug::LogWarning("AudioSource.PlayOneShot was called with a null clip on '" + name() + "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // At the limit the oldest one-shot is cut off to make room for the new one.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    Voice v;
    v.clip = oneShotClip;
    v.startSample = NowSample();
    v.scale = Finite(volumeScale, 0.0f);
    oneShots_.push_back(std::move(v));
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* oneShotClip, const Vector3& position,
                                          float volumeLevel) {
    if (!oneShotClip) {
        Debug::LogWarning("AudioSource.PlayClipAtPoint was called with a null clip");
        return nullptr;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = oneShotClip;
    source->spatialBlend = 1.0f;
    source->volume = volumeLevel;
    source->Play();
    // Destroy counts game time, the sound plays on the audio clock.
    Object::Destroy(go, oneShotClip->length() * std::max(0.01f, Time::timeScale()));
    return source;
}

// Drops one-shots too, and any pending seek, so the next Play starts from the beginning.
void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
    pendingPosition_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

float AudioSource::time() const {
    // While playing, the position belongs to the clip that was started, which may differ from a
    // newly assigned one until the next mix.
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    if (!c || c->frequency() <= 0) return 0.0f;
    double frames = playing_ ? main_.position : pendingPosition_;
    return static_cast<float>(frames / c->frequency());
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    if (!c || !std::isfinite(seconds)) {
        Debug::LogWarning("AudioSource.time: " + std::string(c ? "not a number" : "no clip") + " on '" +
                          name() + "'");
        return;
    }
    // Seconds become clip frames at the clip's own rate: 0.1 s at 22050 Hz is about frame 2205.
    double frames = Mathf::Clamp(seconds, 0.0f, c->length()) * static_cast<double>(c->frequency());
    (playing_ ? main_.position : pendingPosition_) = frames;
}

int AudioSource::timeSamples() const {
    return static_cast<int>(std::floor(playing_ ? main_.position : pendingPosition_));
}

void AudioSource::SetTimeSamples(int samples) {
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    if (!c) return;
    double frames = std::clamp(samples, 0, c->samples());
    (playing_ ? main_.position : pendingPosition_) = frames;
}

// Returns 1 up to minDistance. With distances 1 and 19, linear gives 0.5 at 10; logarithmic gives
// 0.25 at 4 and stays at 1/19 beyond 19 instead of reaching silence. A minDistance above
// maxDistance pulls the upper bound up to it.
float AudioSource::DistanceGain(float distance) const {
    float lo = std::max(0.0f, Finite(minDistance, 1.0f));
    float hi = std::max(lo, Finite(maxDistance, 500.0f));
    float d = std::max(0.0f, Finite(distance, 0.0f));
    switch (rolloffMode) {
        case AudioRolloffMode::Linear:
            if (d <= lo) return 1.0f;
            if (d >= hi || hi <= lo) return 0.0f;
            return (hi - d) / (hi - lo);
        case AudioRolloffMode::Custom:
            // The curve is read at distance over maxDistance; an empty curve falls through to the
            // logarithmic fade.
            if (customRolloffCurve.length() > 0)
                return Mathf::Clamp01(customRolloffCurve.Evaluate(hi > 0.0f ? d / hi : 0.0f));
            [[fallthrough]];
        case AudioRolloffMode::Logarithmic:
            // Inverse distance, held once the sound reaches maxDistance.
            if (d <= lo || lo <= 0.0f) return lo <= 0.0f && d > 0.0f ? 0.0f : 1.0f;
            return lo / std::min(d, hi);
    }
    return 1.0f;
}

void AudioSource::ComputeGains(const AudioListener* listener, float masterVolume, float& left,
                               float& right) const {
    left = right = 0.0f;
    // Without a listener even a purely 2D sound gets zero gain.
    if (mute || !listener) return;
    float gain = std::max(0.0f, Finite(volume, 0.0f)) * (ignoreListenerVolume ? 1.0f : masterVolume);
    float pan = Mathf::Clamp(Finite(panStereo, 0.0f), -1.0f, 1.0f);
    float blend = Mathf::Clamp01(Finite(spatialBlend, 0.0f));
    if (blend > 0.0f) {
        Vector3 toSource = transform()->position() - listener->transform()->position();
        float distance = toSource.magnitude();
        float spatialPan = 0.0f;
        // Right on top of the listener there is no direction to divide out, so the sound stays
        // centred.
        if (distance > 1e-4f)
            spatialPan = listener->transform()->InverseTransformDirection(toSource).x / distance;
        gain *= Mathf::Lerp(1.0f, DistanceGain(distance), blend);
        pan = Mathf::Lerp(pan, Mathf::Clamp(spatialPan, -1.0f, 1.0f), blend);
    }
    // Panning only lowers the far side: pan 0.5 gives left 0.5 and right 1, and the centre leaves
    // both at full gain.
    left = gain * std::min(1.0f, 1.0f - pan);
    right = gain * std::min(1.0f, 1.0f + pan);
}

// Runs one voice over the block that starts at clockStart, adding to out, and returns false once
// the voice is finished so that MixInto can drop it.
bool AudioSource::RunVoice(Voice& v, bool looping, float* out, int frames, int64_t clockStart, float left,
                           float right, int outputRate) {
    const AudioClip* c = v.clip.get();
    // An empty clip ends at once, which also keeps the fmod calls below from dividing by zero.
    if (!c || c->samples() == 0) return false;
    int64_t begin = std::max<int64_t>(0, v.startSample - clockStart);
    // Still waiting for its start sample; the voice stays alive untouched.
    if (begin >= frames) return true;
    int64_t end = frames;
    // The scheduled end applies to the main voice only; one-shots always run their full length.
    if (endSample_ >= 0 && &v == &main_) end = std::clamp<int64_t>(endSample_ - clockStart, 0, frames);
    const double length = c->samples();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz output moves 0.5 a
    // frame.
    const double step = Finite(pitch, 0.0f) * c->frequency() / outputRate;
    const int channels = c->channels();
    const bool audible = out && (left != 0.0f || right != 0.0f) && step != 0.0;
    // A voice nobody hears needs no samples, only where it ends up: the city has dozens of looping car
    // engines out of earshot, and walking them sample by sample cost more than their cars.
    if (!audible && step >= 0.0 && v.position >= 0.0) {
        double pos = v.position + step * static_cast<double>(end - begin);
        if (pos >= length) {
            if (!looping) {
                v.position = 0.0;
                return false;
            }
            // A looping clip of 1000 frames that gets to 1100 continues at 100.
            pos = std::fmod(pos, length);
        }
        v.position = pos;
        if (end < frames) {
            v.position = 0.0;
            return false;
        }
        return true;
    }
    double pos = v.position;
    for (int64_t i = begin; i < end; ++i) {
        if (pos >= length || pos < 0.0) {
            if (!looping) {
                v.position = 0.0;
                return false;
            }
            pos = std::fmod(pos, length);
            // fmod keeps the sign, so backward playback needs this: -0.5 in a 1000-frame loop
            // becomes 999.5.
            if (pos < 0.0) pos += length;
        }
        if (audible) {
            int64_t f = static_cast<int64_t>(pos);
            float frac = static_cast<float>(pos - static_cast<double>(f));
            // Interpolation needs the following frame; at the end a loop blends into frame 0, and
            // a single play repeats its last frame.
            int64_t next = f + 1 < c->samples() ? f + 1 : (looping ? 0 : f);
            float l0 = c->Sample(f, 0), l1 = c->Sample(next, 0);
            float sl = l0 + (l1 - l0) * frac;
            float sr = sl;
            if (channels > 1) {
                float r0 = c->Sample(f, 1), r1 = c->Sample(next, 1);
                sr = r0 + (r1 - r0) * frac;
            }
            out[2 * i] += sl * left;
            out[2 * i + 1] += sr * right;
        }
        pos += step;
    }
    // In a loop this may lie just outside the clip; the next run wraps it.
    v.position = pos;
    // The block was cut short by the scheduled end, so the voice is over.
    if (end < frames) {
        v.position = 0.0;
        return false;
    }
    // Ends a voice that used up its clip on the block's last frame now, instead of reporting it as
    // playing for one more block.
    if (!looping && (pos >= length || pos < 0.0)) {
        v.position = 0.0;
        return false;
    }
    return true;
}

void AudioSource::MixInto(float* out, int frames, int64_t clockStart, float left, float right,
                          int outputRate) {
    // Holds one-shots as well as the main voice.
    if (paused_) return;
    if (playing_ && main_.clip != clip) playing_ = false;  // a new clip replaces the old sound
    if (playing_ && !RunVoice(main_, loop, out, frames, clockStart, left, right, outputRate)) {
        playing_ = false;
        endSample_ = -1;
    }
    for (size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        if (RunVoice(v, false, out, frames, clockStart, left * v.scale, right * v.scale, outputRate))
            ++i;
        else
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// With no buffer and zero gains, voices move, loop and end as usual without producing samples.
void AudioSource::Advance(int frames, int64_t clockStart, int outputRate) {
    MixInto(nullptr, frames, clockStart, 0.0f, 0.0f, outputRate);
}

void AudioSource::OnEnable() {
    if (AudioMixer* m = Mixer()) m->AddSource(this);
    // Runs on every enable, not just the first, so a re-enabled source starts its clip again.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Enabling again later therefore never resumes a half-played sound.
    Stop();
    if (AudioMixer* m = Mixer()) m->RemoveSource(this);
}

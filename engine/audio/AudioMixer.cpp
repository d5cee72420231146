/*
 * Mixes the enabled sources into stereo blocks and keeps the sample clock that all scheduling is
 * measured against. FrameEnd picks one of two drivers: FeedDevice tops up the SDL queue,
 * AdvanceSimulated follows engine time when no device is open. Both call Mix in blocks through the
 * shared scratch_ buffer, and only Mix moves clock_. Sources and listeners are held as Refs, so
 * entries that have gone empty are skipped or dropped.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/services/Debug.h"

REGISTER_ENGINE_MODULE(AudioMixer, 400);

namespace {
// Largest block the two drivers may request, because scratch_ holds just this many stereo frames.
constexpr int kBlockFrames = 1024;
// How far the queued stream runs ahead of the device.
constexpr double kDeviceLeadSeconds = 0.06;
}  // namespace

AudioMixer::AudioMixer(Engine& engine) : engine_(engine) {
    scratch_.resize(kBlockFrames * 2);
    if (!engine_.options().headless) OpenDevice();
}

AudioMixer::~AudioMixer() {
    // A failed OpenDevice leaves device_ at 0 and has already balanced its own SDL init, so there
    // is nothing to undo here.
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioMixer::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device (") + SDL_GetError() + "); sound runs silently");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kDefaultSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = nullptr;  // queued from the main thread: no game state is touched by the audio thread
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Debug::LogWarning(std::string("Audio device could not be opened (") + SDL_GetError() +
                          "); sound runs silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL was allowed to change the frequency, so timing must use the rate it granted, not the one
    // requested.
    sampleRate_ = have.freq;
    // SDL opens devices paused; nothing queued would be heard without this.
    SDL_PauseAudioDevice(device_, 0);
}

// A source listed twice would be mixed and advanced twice per block, so duplicates are ignored.
void AudioMixer::AddSource(AudioSource* source) {
    for (auto& s : sources_)
        if (s.get() == source) return;
    sources_.emplace_back(source);
}

// Only empties the slot, leaving the vector's size and iterators intact; the next Mix compacts the
// list.
void AudioMixer::RemoveSource(AudioSource* source) {
    for (auto& s : sources_)
        if (s.get() == source) s.Reset();
}

void AudioMixer::AddListener(AudioListener* listener) {
    // Removing first moves a re-enabled listener to the end, where activeListener looks first.
    RemoveListener(listener);
    listeners_.emplace_back(listener);
}

void AudioMixer::RemoveListener(AudioListener* listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == listener; });
}

AudioListener* AudioMixer::activeListener() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if (AudioListener* l = it->get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

void AudioMixer::Compact() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
}

void AudioMixer::Mix(int frames, float* stereoOut) {
    if (frames <= 0) return;
    Compact();
    if (stereoOut) std::fill(stereoOut, stereoOut + static_cast<size_t>(frames) * 2, 0.0f);
    const AudioListener* listener = activeListener();
    // Gains are computed once per call, so volume or position changes take effect at the next
    // block.
    struct Live {
        AudioSource* source;
        float left, right;
    };
    std::vector<Live> live;
    live.reserve(sources_.size());
    for (auto& ref : sources_) {
        AudioSource* s = ref.get();
        if (!s || !s->hasVoices()) continue;
        if (listenerPaused && !s->ignoreListenerPause) continue;  // held where it is
        Live l{s, 0.0f, 0.0f};
        s->ComputeGains(listener, listenerVolume, l.left, l.right);
        live.push_back(l);
    }
    size_t real = live.size();
    // A negative limit means no limit. nth_element only partitions: with gains 0.25, 0.5, 0.75 and
    // 1 and a limit of 2, the front holds 0.75 and 1 in either order, which is all the loop below
    // needs.
    if (maxRealVoices >= 0 && live.size() > static_cast<size_t>(maxRealVoices)) {
        real = static_cast<size_t>(maxRealVoices);
        std::nth_element(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(real), live.end(),
                         [](const Live& a, const Live& b) {
                             return std::max(a.left, a.right) > std::max(b.left, b.right);
                         });
    }
    lastRealVoices_ = static_cast<int>(real);
    for (size_t i = 0; i < live.size(); ++i) {
        if (i < real && stereoOut)
            live[i].source->MixInto(stereoOut, frames, clock_, live[i].left, live[i].right, sampleRate_);
        else
            live[i].source->Advance(frames, clock_, sampleRate_);
    }
    // Moves last, since every voice above used clock_ as the first sample of this block.
    clock_ += frames;
}

void AudioMixer::AdvanceSimulated() {
    simulatedSeconds_ += engine_.time().unscaledDeltaTime;
    // The target comes from total time, so rounding does not build up over frames. The small term
    // stops floor from losing a sample when the product lands just below a whole number. A 1/15 s
    // frame at 44100 Hz needs 2940 samples, mixed as 1024, 1024 and 892.
    int64_t target = static_cast<int64_t>(std::floor(simulatedSeconds_ * sampleRate_ + 1e-6));
    while (clock_ < target) {
        int n = static_cast<int>(std::min<int64_t>(kBlockFrames, target - clock_));
        Mix(n, scratch_.data());
    }
}

void AudioMixer::FeedDevice() {
    const int bytesPerFrame = 2 * static_cast<int>(sizeof(float));
    int64_t queued = SDL_GetQueuedAudioSize(device_) / bytesPerFrame;
    // A long frame (a load) must not queue seconds of sound ahead of the speakers.
    double frame = std::min(static_cast<double>(engine_.time().unscaledDeltaTime), 0.1);
    int64_t wanted = static_cast<int64_t>((kDeviceLeadSeconds + frame) * sampleRate_);
    while (queued < wanted) {
        int n = static_cast<int>(std::min<int64_t>(kBlockFrames, wanted - queued));
        Mix(n, scratch_.data());
        // Summed voices can exceed full scale, so the limit is applied to the finished mix.
        for (int i = 0; i < n * 2; ++i) scratch_[i] = std::clamp(scratch_[i], -1.0f, 1.0f);
        SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(n * bytesPerFrame));
        // Counted here rather than asked of SDL again, so the loop ends even though the device
        // keeps draining the queue.
        queued += n;
    }
}

void AudioMixer::FrameEnd() {
    if (device_)
        FeedDevice();
    else
        AdvanceSimulated();
}

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

class AudioListener;
class AudioSource;
class Engine;

// The software mixer: every playing source is mixed into a stereo float
// stream on the main thread. With a window the stream is queued to an SDL
// audio device (kept a little ahead of playback); headless, the mixer runs
// on the simulated clock and the stream is discarded. Its sample count is
// the audio clock.
class AudioMixer : public EngineModule {
  public:
    static constexpr int kDefaultSampleRate = 44100;

    explicit AudioMixer(Engine& engine);
    ~AudioMixer() override;

    int sampleRate() const { return sampleRate_; }
    // Frames mixed so far; dspTime is this over the sample rate.
    int64_t sampleClock() const { return clock_; }
    double dspTime() const { return static_cast<double>(clock_) / sampleRate_; }
    bool hasDevice() const { return device_ != 0; }

    // Mixes the next `frames` frames into `stereoOut` (2 floats per frame, may be null) and advances the
    // clock.
    void Mix(int frames, float* stereoOut);
    void FrameEnd() override;

    // Sources and listeners announce themselves while enabled.
    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    // The most recently enabled listener that is still active and enabled (null when none).
    AudioListener* activeListener() const;

    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    // Voices beyond this many (the quietest) advance without being mixed.
    int maxRealVoices = 64;
    int lastRealVoices() const { return lastRealVoices_; }

  private:
    void OpenDevice();
    void AdvanceSimulated();
    void FeedDevice();
    void Compact();

    Engine& engine_;
    int sampleRate_ = kDefaultSampleRate;
    int64_t clock_ = 0;
    double simulatedSeconds_ = 0.0;
    uint32_t device_ = 0;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<float> scratch_;
    int lastRealVoices_ = 0;
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"

class AudioListener;

// A sound emitter. Its settings are public fields, read on every mix, so a
// script's change takes effect on the next audio block. Playback is mixed
// by the AudioMixer module; scheduled starts land on exact samples.
class AudioSource : public Behaviour {
  public:
    Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // resampling factor; 0 holds the sound silent, negative plays backwards
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;    // plays on every enable
    float spatialBlend = 0.0f;  // 0 = 2D, 1 = fully 3D
    float panStereo = 0.0f;     // -1 left … 1 right (2D part)
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve customRolloffCurve;  // Custom mode: gain over distance / maxDistance
    float dopplerLevel = 1.0f;          // kept for content; the mixer has no Doppler shift
    float spread = 0.0f;
    float reverbZoneMix = 1.0f;
    int priority = 128;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    void Play();
    void PlayDelayed(float delay);
    // Starts on the audio clock sample of `time` (AudioSettings::dspTime seconds); a past time starts now.
    void PlayScheduled(double time);
    void SetScheduledStartTime(double time);
    void SetScheduledEndTime(double time);
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.0f);
    // Plays `clip` from a temporary 3D source at `position`, removed when the clip has played.
    static AudioSource* PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }

    // Playback position of the clip, in seconds and in frames of the clip.
    float time() const;
    void SetTime(float seconds);
    int timeSamples() const;
    void SetTimeSamples(int samples);

    // Distance gain for `distance` from the listener, from the roll-off settings (0..1).
    float DistanceGain(float distance) const;
    // Left and right gains as heard by `listener` (null: no listener, silent).
    void ComputeGains(const AudioListener* listener, float masterVolume, float& left, float& right) const;

    // For the mixer: mixes the next `frames` frames starting at clock `clockStart`.
    void MixInto(float* stereoOut, int frames, int64_t clockStart, float left, float right, int outputRate);
    // For the mixer: advances playback without producing sound (virtual voice, paused listener).
    void Advance(int frames, int64_t clockStart, int outputRate);
    bool hasVoices() const { return playing_ || !oneShots_.empty(); }
    // Start sample of the main voice on the audio clock (meaningful while playing).
    int64_t scheduledStartSample() const { return main_.startSample; }
    int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        Ref<AudioClip> clip;
        double position = 0.0;  // frames into the clip
        int64_t startSample = 0;
        float scale = 1.0f;
    };
    // Runs one voice over the block; false when it has finished.
    bool RunVoice(Voice& v, bool looping, float* out, int frames, int64_t clockStart, float left, float right,
                  int outputRate);
    bool CanPlay(const char* what) const;
    void StartMain(int64_t startSample);
    int64_t ClockSample(double time) const;
    int64_t NowSample() const;

    Voice main_;
    bool playing_ = false;
    bool paused_ = false;
    int64_t endSample_ = -1;
    double pendingPosition_ = 0.0;
    std::vector<Voice> oneShots_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// Decoded sound: interleaved float samples (-1..1), one or two channels.
// Loaded from content/audio/NAME.wav or .ogg through Resources; a missing
// file gives a short placeholder tone whose pitch depends on the name.
class AudioClip : public Object {
  public:
    // A silent clip of `lengthSamples` frames, owned by the current world.
    static AudioClip* Create(const std::string& name, int lengthSamples, int channels, int frequency);
    // The placeholder tone for `name` (pitch and length derived from the name), owned by the caller.
    static std::unique_ptr<AudioClip> MakePlaceholder(const std::string& name);
    // Decodes a whole file; null (and `error` set) when it cannot be read.
    static std::unique_ptr<AudioClip> LoadWavFile(const std::string& path, std::string& error);
    static std::unique_ptr<AudioClip> LoadOggFile(const std::string& path, std::string& error);

    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / frequency_ : 0.0f; }
    // Frames per channel.
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size() / channels_) : 0; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    bool isPlaceholder() const { return placeholder_; }
    bool loadInBackground = false;

    // Interleaved samples; SetData writes from frame `offsetSamples` on, GetData reads likewise.
    bool SetData(const std::vector<float>& data, int offsetSamples = 0);
    bool GetData(std::vector<float>& data, int offsetSamples = 0) const;
    const std::vector<float>& data() const { return data_; }

    // Sample of `channel` at frame `frame` (0 outside the clip).
    float Sample(int64_t frame, int channel) const {
        if (frame < 0 || frame >= samples()) return 0.0f;
        return data_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : 0)];
    }

    void Reset(int lengthSamples, int channels, int frequency);

  private:
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    bool placeholder_ = false;
};

/*
 * Creates audio clips from code, from WAV or Ogg files, or as a generated tone, and copies samples
 * in and out of them. Samples are interleaved floats in one or two channels. Each way of making a
 * clip calls Reset to fix the format and size the buffer before it writes samples. A load by name
 * falls back to the tone, so it gives a clip even when no file can be read.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

REGISTER_CLASS(AudioClip, Object) {
    FIELDS(loadInBackground);
}

namespace {

constexpr int kPlaceholderRate = 44100;

std::unique_ptr<Object> LoadClipAsset(const std::string& name) {
    // The .wav wins when both files exist. The first file found decides: if it cannot be read, the
    // placeholder is used and the other extension is not tried.
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = Resources::ContentPath("audio/" + name + ext);
        if (!std::filesystem::exists(path)) continue;
        std::string error;
        auto clip = ext[1] == 'w' ? AudioClip::LoadWavFile(path, error) : AudioClip::LoadOggFile(path, error);
        if (clip) {
            clip->SetName(name);
            return clip;
        }
        Debug::LogWarning("Audio clip '" + name + "' could not be read from " + path + ": " + error +
                          "; using a placeholder tone");
        return AudioClip::MakePlaceholder(name);
    }
    Debug::LogWarning("Audio clip '" + name +
                      "' not found in content/audio (.wav or .ogg); using a placeholder tone");
    return AudioClip::MakePlaceholder(name);
}

// Registers the loader at start-up as a side effect of initialising this variable.
[[maybe_unused]] const bool g_clipLoader = [] {
    Resources::RegisterLoader(TypeRegistry::Of<AudioClip>(), &LoadClipAsset);
    return true;
}();

}  // namespace

AudioClip* AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    AudioClip* clip = World::current().CreateAsset<AudioClip>();
    // The name is set first because the warning in Reset prints it.
    clip->SetName(name);
    clip->Reset(lengthSamples, channels, frequency);
    return clip;
}

// Discards the old samples and leaves silence. One bad value replaces the whole format: 3 channels
// at 48000 Hz gives an empty mono clip at 44100 Hz.
void AudioClip::Reset(int lengthSamples, int channels, int frequency) {
    if (lengthSamples < 0 || channels < 1 || channels > 2 || frequency <= 0) {
        Debug::LogWarning("AudioClip '" + name() + "': bad format (" + std::to_string(lengthSamples) +
                          " samples, " + std::to_string(channels) + " channels, " +
                          std::to_string(frequency) + " Hz); using an empty mono clip");
        lengthSamples = 0;
        channels = 1;
        frequency = kPlaceholderRate;
    }
    channels_ = channels;
    frequency_ = frequency;
    // The length counts samples per channel, so 100 in stereo makes 200 floats. The cast comes
    // before the product to keep it from overflowing int.
    data_.assign(static_cast<size_t>(lengthSamples) * channels, 0.0f);
}

bool AudioClip::SetData(const std::vector<float>& data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples > samples()) {
        Debug::LogWarning("AudioClip.SetData: offset " + std::to_string(offsetSamples) + " outside '" +
                          name() + "'");
        return false;
    }
    size_t start = static_cast<size_t>(offsetSamples) * channels_;
    // Input past the end is cut: with 10 stereo frames and offset 8, start is 16 and 4 floats fit.
    size_t n = std::min(data.size(), data_.size() - start);
    // NaN and infinity become silence, and a finite 1.5 becomes 1.
    for (size_t i = 0; i < n; ++i)
        data_[start + i] = std::isfinite(data[i]) ? Mathf::Clamp(data[i], -1.0f, 1.0f) : 0.0f;
    return true;
}

// The size of `data` decides how much is read, as it is not resized. Elements beyond the clip's
// end keep their old values.
bool AudioClip::GetData(std::vector<float>& data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples > samples()) return false;
    size_t start = static_cast<size_t>(offsetSamples) * channels_;
    size_t n = std::min(data.size(), data_.size() - start);
    std::copy(data_.begin() + static_cast<std::ptrdiff_t>(start),
              data_.begin() + static_cast<std::ptrdiff_t>(start + n), data.begin());
    return true;
}

std::unique_ptr<AudioClip> AudioClip::MakePlaceholder(const std::string& name) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    // The hash picks both pitch and length, so a name keeps its tone throughout a run. For h = 50,
    // 50 % 24 = 2 gives about 247 Hz, and 50 / 24 % 4 = 2 gives 0.25 seconds.
    size_t h = std::hash<std::string>()(name);
    // Two octaves of semitones above 220 Hz, so different names sound different.
    float frequency = 220.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
    float seconds = 0.15f + 0.05f * static_cast<float>((h / 24) % 4);
    int frames = static_cast<int>(seconds * kPlaceholderRate);
    clip->Reset(frames, 1, kPlaceholderRate);
    // 441 frames, or 10 ms, of ramp at each end, so the tone does not click.
    int fade = kPlaceholderRate / 100;
    for (int i = 0; i < frames; ++i) {
        float envelope =
            std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(frames - i) / fade});
        clip->data_[i] = 0.25f * envelope * std::sin(2.0f * Mathf::PI * frequency * i / kPlaceholderRate);
    }
    clip->placeholder_ = true;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadWavFile(const std::string& path, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // The argument 1 makes SDL close the stream itself. The buffer belongs to SDL and needs
    // SDL_FreeWAV on every path after this.
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, &spec, &buffer, &bytes)) {
        error = SDL_GetError();
        return nullptr;
    }
    // Conversion changes the sample format to float and reduces more than two channels to two; the
    // rate stays.
    int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels, spec.freq) <
        0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes of 16-bit samples
    // become 2000 as floats.
    std::vector<Uint8> work(static_cast<size_t>(bytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::copy(buffer, buffer + bytes, work.begin());
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    int outBytes = cvt.needed ? cvt.len_cvt : cvt.len;
    auto clip = std::make_unique<AudioClip>();
    int frames = outBytes / static_cast<int>(sizeof(float)) / channels;
    clip->Reset(frames, channels, spec.freq);
    // Copies whole frames only: 20 bytes of stereo are 5 floats, hence 2 frames, and 16 bytes are
    // copied.
    std::memcpy(clip->data_.data(), work.data(), clip->data_.size() * sizeof(float));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadOggFile(const std::string& path, std::string& error) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    // The decoder allocates `decoded` with malloc, so it is released with free, which also accepts
    // null.
    int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels < 1 || rate <= 0) {
        error = "not a readable Ogg Vorbis file";
        std::free(decoded);
        return nullptr;
    }
    // Further channels are dropped, not mixed in. Source and target then have different strides:
    // with 6 channels, frame 10, channel 1 goes from decoded[61] to data_[21].
    int kept = std::min(channels, 2);
    auto clip = std::make_unique<AudioClip>();
    clip->Reset(frames, kept, rate);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < kept; ++c)
            clip->data_[static_cast<size_t>(f) * kept + c] =
                decoded[static_cast<size_t>(f) * channels + c] / 32768.0f;
    std::free(decoded);
    return clip;
}

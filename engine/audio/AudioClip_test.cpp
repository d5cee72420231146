/*
 * Checks how clips are loaded and filled: real WAV data, missing files, broken files and
 * out-of-range samples. The loading tests write files under a temporary content folder, start an
 * engine on that folder and fetch clips through Resources by bare name. LogCapture counts the
 * warnings, since the fallback has to be reported as well as playable.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Shifts out the low byte first, so the file is the same on any host: 0x1234 in 2 bytes becomes
// 0x34, 0x12.
void WriteLE(std::ofstream& f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM file of `frames` frames holding `value` on every channel.
void WriteWav(const fs::path& path, int channels, int rate, int frames, int16_t value) {
    std::ofstream f(path, std::ios::binary);
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. For 2205
    // stereo frames, dataBytes is 8820 and this field is 8856.
    WriteLE(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    WriteLE(f, 16, 4);
    WriteLE(f, 1, 2);
    WriteLE(f, static_cast<uint32_t>(channels), 2);
    WriteLE(f, static_cast<uint32_t>(rate), 4);
    WriteLE(f, static_cast<uint32_t>(rate * channels * 2), 4);
    WriteLE(f, static_cast<uint32_t>(channels * 2), 2);
    WriteLE(f, 16, 2);
    f.write("data", 4);
    WriteLE(f, dataBytes, 4);
    for (int i = 0; i < frames * channels; ++i) WriteLE(f, static_cast<uint16_t>(value), 2);
}

class ClipLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder,
        // which TearDown deletes whole.
        dir = fs::temp_directory_path() / ("clips_" + std::to_string(::getpid()));
        fs::create_directories(dir / "audio");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ClipLoading, MissingClipGivesADistinctShortToneAndOneWarning) {
    Engine engine(EngineOptions{.contentDir = dir.string()});
    // Capturing starts after the engine is up, so startup messages cannot upset the warning count.
    LogCapture capture;
    auto* a = Resources::Load<AudioClip>("no_such_sound");
    auto* again = Resources::Load<AudioClip>("no_such_sound");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, again);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(capture.Contains("no_such_sound"));
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_GT(a->length(), 0.05f);
    EXPECT_LT(a->length(), 0.5f);
    float peak = 0.0f;
    for (float s : a->data()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    auto* b = Resources::Load<AudioClip>("another_missing_sound");
    ASSERT_NE(b, nullptr);
    // Compares whole sample vectors, so a difference in either pitch or length is enough.
    EXPECT_NE(a->data(), b->data());
}

TEST_F(ClipLoading, WavIsDecodedToFloatSamples) {
    WriteWav(dir / "audio" / "beep.wav", 2, 22050, 2205, 16384);
    Engine engine(EngineOptions{.contentDir = dir.string()});
    LogCapture capture;
    auto* clip = Resources::Load<AudioClip>("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    EXPECT_FALSE(clip->isPlaceholder());
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), 2205);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    // 16384 is half of the 16-bit full scale of 32768, hence 0.5.
    EXPECT_NEAR(clip->Sample(100, 1), 0.5f, 1e-3f);
}

TEST_F(ClipLoading, BrokenFilesFallBackToThePlaceholder) {
    std::ofstream(dir / "audio" / "broken.wav") << "not a riff file";
    std::ofstream(dir / "audio" / "bad.ogg") << "OggS but not really";
    Engine engine(EngineOptions{.contentDir = dir.string()});
    for (const char* name : {"broken", "bad"}) {
        // A fresh capture per file makes the count of one apply to each file separately.
        LogCapture capture;
        auto* clip = Resources::Load<AudioClip>(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isPlaceholder());
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
        EXPECT_TRUE(capture.Contains(name));
    }
}

TEST(AudioClipData, SetDataClampsAndRejectsBadOffsets) {
    Engine engine;
    AudioClip* clip = AudioClip::Create("c", 4, 1, 8000);
    clip->SetData({2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f});
    EXPECT_EQ(clip->Sample(0, 0), 1.0f);
    EXPECT_EQ(clip->Sample(1, 0), -1.0f);
    EXPECT_EQ(clip->Sample(2, 0), 0.0f);
    EXPECT_EQ(clip->Sample(3, 0), 0.5f);
    // Starts after the clamping checks, so only the two bad calls below count: an offset of 9 in a
    // 4-frame clip, and a clip with invalid length, channels and frequency.
    LogCapture capture;
    EXPECT_FALSE(clip->SetData({1.0f}, 9));
    AudioClip* bad = AudioClip::Create("bad", -5, 3, 0);
    EXPECT_EQ(bad->samples(), 0);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

}  // namespace

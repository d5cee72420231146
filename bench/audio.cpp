// Cost of the software mixer: 64 playing sources, mixed for one second of
// output. The cpu_share counter is the fraction of one core the mixer needs
// to keep up in real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace {

// Makes one second of sound, as there are as many frames as samples per second. The data comes
// from a formula, so each run mixes the same input, and the factor keeps it within ±0.3.
AudioClip* NoiseClip(int channels) {
    const int frames = AudioMixer::kDefaultSampleRate;
    AudioClip* clip = AudioClip::Create("engine_loop", frames, channels, AudioMixer::kDefaultSampleRate);
    std::vector<float> data(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = 0.3f * std::sin(0.01f * static_cast<float>(i * (i % 7 + 1)));
    clip->SetData(data);
    return clip;
}

void BM_Mix64SourcesOneSecond(benchmark::State& state) {
    Engine engine;
    AudioMixer* mixer = engine.GetModule<AudioMixer>();
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    AudioClip* mono = NoiseClip(1);
    AudioClip* stereo = NoiseClip(2);
    for (int i = 0; i < 64; ++i) {
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        // Sixteen of the 64 sources are stereo. The odd ones are fully spatial, so 32 mono voices
        // take the 3D path and all stereo ones stay 2D.
        source->clip = i % 4 == 0 ? stereo : mono;
        source->loop = true;
        source->pitch = 0.8f + 0.01f * i;  // every voice resamples
        source->spatialBlend = i % 2 ? 1.0f : 0.0f;
        source->rolloffMode = AudioRolloffMode::Linear;
        source->maxDistance = 100.0f;
        // Puts the sources on a circle of radius 20, well inside the maximum distance of 100.
        source->transform()->SetPosition(
            {Mathf::Sin(static_cast<float>(i)) * 20, 0, Mathf::Cos(static_cast<float>(i)) * 20});
        source->Play();
    }
    const int rate = mixer->sampleRate();
    const int block = 1024;
    std::vector<float> out(static_cast<size_t>(block) * 2);
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The last block is cut to what is left, so each iteration makes exactly one second. At a
        // rate of 48000, 46 full blocks leave one of 896 frames.
        for (int done = 0; done < rate; done += block) mixer->Mix(std::min(block, rate - done), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    // An iteration yields one second of sound, so the seconds it takes are directly the share of a
    // core: 0.02 s means 2 %.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    state.counters["cpu_share"] =
        state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["real_voices"] = mixer->lastRealVoices();
}
BENCHMARK(BM_Mix64SourcesOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

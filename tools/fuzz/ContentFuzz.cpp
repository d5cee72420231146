// Feeds damaged copies of the files in content/ to every reader of content, each input on a
// fresh headless engine, and stops at the first crash, hang or escaped exception with the input
// saved to a file that --replay runs again.
//
//   content_fuzz --runs N [--seed S] [--content DIR] [--findings DIR]
//   content_fuzz --replay FILE --reader scene|prefab|clip|animator|material|build [--content DIR]
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"
#include "tools/fuzz/ContentMutator.h"

namespace fs = std::filesystem;

namespace {

// Far longer than any reader needs for a content file.
constexpr unsigned kHangSeconds = 10;
// A long run says how far it is now and then.
constexpr long kProgressEvery = 100000;
// One input in this many goes to a reader of another kind than the file it came from.
constexpr int kCrossFeedOneIn = 8;

enum class Reader { Scene, Prefab, Clip, Animator, Material, Build, Count };
const char* const kReaderNames[] = {"scene", "prefab", "clip", "animator", "material", "build"};

struct Seed {
    Reader reader;
    std::string path;
    std::string text;
};

// What the signal handlers need, set up before any input runs.
struct Finding {
    const std::string* input = nullptr;
    char path[4096] = {};
    char reader[16] = {};
} g_finding;

void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void SaveInputAndExit(const char* what, int code) {
    int fd = open(g_finding.path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0 && g_finding.input) {
        WriteAll(fd, g_finding.input->data(), g_finding.input->size());
        close(fd);
    }
    const char* parts[] = {"content_fuzz: ",           what,           " in the ", g_finding.reader,
                           " reader; input saved to ", g_finding.path, "\n"};
    for (const char* p : parts) WriteAll(2, p, std::strlen(p));
    _exit(code);
}

void OnCrash(int) {
    SaveInputAndExit("CRASH (signal)", 2);
}

void OnHang(int) {
    SaveInputAndExit("HANG (no answer in 10 s)", 3);
}

void InstallHandlers() {
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(sig, OnCrash);
    signal(SIGALRM, OnHang);
}

// The reader for a file, by the folder it sits in.
bool ReaderOf(const fs::path& relative, Reader& reader) {
    std::string top = relative.begin()->string();
    if (relative == "build.json")
        reader = Reader::Build;
    else if (top == "scenes")
        reader = Reader::Scene;
    else if (top == "prefabs")
        reader = Reader::Prefab;
    else if (top == "clips")
        reader = Reader::Clip;
    else if (top == "animators")
        reader = Reader::Animator;
    else if (top == "materials")
        reader = Reader::Material;
    else
        return false;
    return true;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<Seed> LoadSeeds(const fs::path& content) {
    std::vector<Seed> seeds;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        Reader reader;
        if (ReaderOf(fs::relative(entry.path(), content), reader))
            seeds.push_back({reader, entry.path().string(), ReadText(entry.path())});
    }
    // Directory order differs between machines; the runs must not.
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.path < b.path; });
    return seeds;
}

// Runs one input through one reader the way the game reads that kind of file; false when the
// text did not parse, so the reader itself was not reached.
bool Feed(Reader reader, const std::string& text, const fs::path& scratch) {
    const std::string label = std::string("fuzz.") + kReaderNames[static_cast<int>(reader)];
    if (reader == Reader::Build) {
        fs::path file = scratch / "build.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return SceneManager::LoadBuildSettings(file.string());
    }
    auto doc = ContentReader(label).Parse(text);
    if (!doc) return false;
    switch (reader) {
        case Reader::Scene:
            SceneLoader::LoadSceneJson(*doc, label);
            break;
        case Reader::Prefab:
            SceneLoader::LoadPrefabJson(*doc, label);
            break;
        case Reader::Clip:
            AnimationClip::FromJson(*doc, label);
            break;
        case Reader::Animator:
            RuntimeAnimatorController::FromJson(*doc, label);
            break;
        case Reader::Material:
            Material::FromJson(*doc, "Fuzz", label);
            break;
        default:
            break;
    }
    return true;
}

// Scenes and prefabs hold most of the content and most of the reading code: they get most inputs.
Reader PickReader(ContentMutator& mutator) {
    constexpr int kScenePercent = 35, kPrefabPercent = 35;
    size_t roll = mutator.Below(100);
    if (roll < kScenePercent) return Reader::Scene;
    if (roll < kScenePercent + kPrefabPercent) return Reader::Prefab;
    return static_cast<Reader>(static_cast<int>(Reader::Clip) + mutator.Below(4));
}

// A file of the reader's own kind, or now and then one of any kind (a clip fed to the scene reader).
const Seed& PickSeed(const std::vector<Seed>& seeds, Reader reader, ContentMutator& mutator) {
    std::vector<const Seed*> own;
    for (const Seed& s : seeds)
        if (s.reader == reader) own.push_back(&s);
    if (own.empty() || mutator.Below(kCrossFeedOneIn) == 0) return seeds[mutator.Below(seeds.size())];
    return *own[mutator.Below(own.size())];
}

struct Options {
    long runs = 0;
    uint64_t seed = 1;
    fs::path content = "content";
    fs::path findings = "fuzz-findings";
    std::string replay;
    std::string replayReader;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (arg == "--runs")
            o.runs = std::strtol(value.c_str(), nullptr, 10);
        else if (arg == "--seed")
            o.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (arg == "--content")
            o.content = value;
        else if (arg == "--findings")
            o.findings = value;
        else if (arg == "--replay")
            o.replay = value;
        else if (arg == "--reader")
            o.replayReader = value;
        else
            return false;
    }
    return o.runs > 0 || !o.replay.empty();
}

bool ReaderNamed(const std::string& name, Reader& reader) {
    for (int i = 0; i < static_cast<int>(Reader::Count); ++i)
        if (name == kReaderNames[i]) return reader = static_cast<Reader>(i), true;
    return false;
}

int Replay(const Options& o, const fs::path& scratch) {
    Reader reader;
    if (!ReaderNamed(o.replayReader, reader)) {
        std::cerr << "content_fuzz: --replay needs --reader scene|prefab|clip|animator|material|build\n";
        return 2;
    }
    Engine engine(EngineOptions{.contentDir = o.content.string()});
    Feed(reader, ReadText(o.replay), scratch);
    std::cout << "content_fuzz: the input read without a crash\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: content_fuzz --runs N [--seed S] [--content DIR] [--findings DIR]\n"
                     "       content_fuzz --replay FILE --reader KIND [--content DIR]\n";
        return 2;
    }
    fs::path scratch = fs::temp_directory_path() / ("deadcity-fuzz-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    if (!o.replay.empty()) {
        int code = Replay(o, scratch);
        fs::remove_all(scratch);
        return code;
    }
    std::vector<Seed> seeds = LoadSeeds(o.content);
    if (seeds.empty()) {
        std::cerr << "content_fuzz: no content files under " << o.content << "\n";
        return 2;
    }
    fs::create_directories(o.findings);
    std::string findingPath = (o.findings / ("finding-seed" + std::to_string(o.seed) + ".json")).string();
    std::snprintf(g_finding.path, sizeof g_finding.path, "%s", findingPath.c_str());
    InstallHandlers();

    ContentMutator mutator(o.seed);
    long perReader[static_cast<int>(Reader::Count)] = {};
    long parsed = 0;
    std::string input;
    g_finding.input = &input;
    auto start = std::chrono::steady_clock::now();
    for (long run = 0; run < o.runs; ++run) {
        Reader reader = PickReader(mutator);
        const Seed& seed = PickSeed(seeds, reader, mutator);
        const Seed& other = seeds[mutator.Below(seeds.size())];
        input = mutator.Mutate(seed.text, other.text);
        std::snprintf(g_finding.reader, sizeof g_finding.reader, "%s",
                      kReaderNames[static_cast<int>(reader)]);
        ++perReader[static_cast<int>(reader)];
        alarm(kHangSeconds);
        try {
            // The engine's teardown is part of the input's run: what the reader built is destroyed too.
            LogCapture quiet;
            Engine engine(EngineOptions{.contentDir = o.content.string()});
            parsed += Feed(reader, input, scratch);
        } catch (const std::exception& e) {
            std::cerr << "content_fuzz: an exception escaped: " << e.what() << "\n";
            SaveInputAndExit("EXCEPTION", 1);
        } catch (...) {
            SaveInputAndExit("EXCEPTION (not a std::exception)", 1);
        }
        alarm(0);
        if ((run + 1) % kProgressEvery == 0 && run + 1 < o.runs)
            std::cout << "content_fuzz: " << run + 1 << " of " << o.runs << " inputs, "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()
                      << " s" << std::endl;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(scratch);
    std::cout << "content_fuzz: " << o.runs << " inputs from seed " << o.seed << " in " << seconds << " s (";
    for (int i = 0; i < static_cast<int>(Reader::Count); ++i)
        std::cout << (i ? ", " : "") << kReaderNames[i] << " " << perReader[i];
    std::cout << "; " << parsed << " got past the parser): no crash, no hang, no escaped exception\n";
    return 0;
}

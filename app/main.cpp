// The game's executable: reads the command line, starts the engine and runs
// the first scene of the build (or the one named with --scene).
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"

namespace {

struct Options {
    EngineOptions engine;
    int frames = 0;
    std::string scene;
    std::string language;
    std::string dataDir;
    bool fixedFpsGiven = false;
};

void PrintUsage() {
    std::cout << "usage: deadcity [--headless] [--frames N] [--fixed-fps F] [--seed S] [--scene NAME]\n"
                 "                [--language CODE] [--data-dir DIR] [--content DIR] [--screenshot PATH]\n"
                 "                [--width W] [--height H]\n";
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

// Returns false (after a message) when the command line cannot be used.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "deadcity: " << name << " needs a value\n";
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](const char* name, double& out) {
            const char* v = value(name);
            if (!v) return false;
            if (!ParseNumber(v, out)) {
                std::cerr << "deadcity: " << name << " expects a number, got '" << v << "'\n";
                return false;
            }
            return true;
        };
        double n = 0;
        if (arg == "--headless") {
            o.engine.headless = true;
        } else if (arg == "--frames") {
            if (!number("--frames", n) || n < 0) return false;
            o.frames = static_cast<int>(n);
        } else if (arg == "--fixed-fps") {
            if (!number("--fixed-fps", n) || n <= 0) return false;
            o.engine.simulatedFps = static_cast<float>(n);
            o.fixedFpsGiven = true;
        } else if (arg == "--seed") {
            if (!number("--seed", n)) return false;
            o.engine.seed = static_cast<int>(n);
        } else if (arg == "--width") {
            if (!number("--width", n) || n < 64) return false;
            o.engine.windowWidth = static_cast<int>(n);
        } else if (arg == "--height") {
            if (!number("--height", n) || n < 64) return false;
            o.engine.windowHeight = static_cast<int>(n);
        } else if (arg == "--scene" || arg == "--language" || arg == "--data-dir" || arg == "--content" ||
                   arg == "--screenshot") {
            const char* v = value(arg.c_str());
            if (!v) return false;
            if (arg == "--scene") o.scene = v;
            if (arg == "--language") o.language = v;
            if (arg == "--data-dir") o.dataDir = v;
            if (arg == "--content") o.engine.contentDir = v;
            if (arg == "--screenshot") o.engine.screenshotPath = v;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::cerr << "deadcity: unknown option " << arg << "\n";
            PrintUsage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.engine.headless = false;
    if (!Parse(argc, argv, options)) return 2;
    if (!options.engine.screenshotPath.empty())
        options.engine.screenshotFrame = options.frames > 0 ? options.frames : 1;

    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (!options.language.empty() && !Application::SetLanguageCode(options.language))
        Debug::LogWarning("Unknown language code '" + options.language + "'; using the system language");

    Engine engine(options.engine);
    if (!SceneManager::LoadBuildSettings(engine.contentDir() + "/build.json")) return 1;
    std::string first = options.scene.empty() ? SceneManager::SceneNameAt(0) : options.scene;
    if (first.empty()) {
        Debug::LogError("No scene to start: give --scene NAME or list scenes in build.json");
        return 1;
    }
    // A scene that cannot be read is not run as an empty screen: its error is logged, and we stop.
    if (!SceneManager::LoadSceneNow(first)) return 1;
    engine.Run(options.frames);
    KeyValueStore::Close();
    return 0;
}

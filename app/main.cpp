// The game's executable: reads the command line, starts the engine and runs
// the first scene of the build (or the one named with --scene).
#include <iostream>
#include <span>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"

namespace {
// The exit status of a command line that cannot be used, as other command-line tools do.
constexpr int kUsageError = 2;
}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseOptions(std::span<const char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    if (parsed.outcome == ParsedOptions::Outcome::Help) {
        std::cout << OptionsUsage();
        return 0;
    }
    if (parsed.outcome == ParsedOptions::Outcome::Error) {
        std::cerr << "deadcity: " << parsed.error << "\n" << OptionsUsage();
        return kUsageError;
    }
    const Options& options = parsed.options;

    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (!options.language.empty()) Application::SetLanguageCode(options.language);

    Engine engine(options.engine);
    if (!SceneManager::LoadBuildSettings(engine.contentDir() + "/" + options.buildList)) return 1;
    std::string first = options.scene.empty() ? SceneManager::SceneNameAt(0) : options.scene;
    if (first.empty()) {
        Debug::LogError("No scene to start: give --scene NAME or list scenes in " + options.buildList);
        return 1;
    }
    // A scene that cannot be read is not run as an empty screen: its error is logged, and we stop.
    if (!SceneManager::LoadSceneNow(first)) return 1;
    engine.Run(options.frames);
    KeyValueStore::Close();
    return 0;
}

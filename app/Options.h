#pragma once

#include <span>
#include <string>

#include "engine/core/Engine.h"

// What the game's command line asks for.
struct Options {
    EngineOptions engine{.headless = false};
    int frames = 0;  // 0: run until the game quits
    std::string scene;
    std::string language;
    std::string dataDir;
    // The build list in the content folder: the game's own, or the combat framework's with --framework.
    std::string buildList = kGameBuildList;

    static constexpr const char* kGameBuildList = "build.json";
    static constexpr const char* kFrameworkBuildList = "framework_build.json";
};

// The command line read option by option: either options to run with, a request
// for the usage, or one message naming the option that cannot be used.
struct ParsedOptions {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    Options options;
    std::string error;
};

// `args` are the arguments after the program's name. Values follow their option
// ("--frames 10") or join it with '=' ("--frames=10").
ParsedOptions ParseOptions(std::span<const char* const> args);
// Every option with its value, range and default.
std::string OptionsUsage();

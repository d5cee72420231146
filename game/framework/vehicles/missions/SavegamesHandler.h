#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/ConfigurationType.h"
#include "game/framework/vehicles/missions/SaveFileLocation.h"

// Owner of the savegame file: 53 lines in the order of ConfigurationType. Made on first use, read once,
// written straight back, and written again at each mission payment.
struct SavegamesHandler {
    static inline ::SavegamesHandler* Singleton;

    ::ConfigurationType parameters;
    std::string configFileName = "____SaveGames.dat";

    static constexpr int kLineCount = 13 + missions::BasicDefines::MAX_ITEMS_TO_SAVE;

    // Makes the singleton and reads the file, once per run.
    static void LoadIfNotExists();
    // Drops this run's owner, so the next LoadIfNotExists reads the file again (a new run in tests).
    static void Unload();

    // The file's place in the persistent data folder, with an empty file made there when none exists.
    std::string GetConfigFilePath();
    // Rewrites the whole file; false (logged) when it could not be written.
    bool SaveConfig();
    void ReadConfig();
    // One line as a number: 0 when it is missing or is not one.
    static int ReadParameter(missions::SaveFileLocation::LineReader& reader, int defaultValue);
    // One line as it stands: empty when it is missing.
    static std::string ReadParameter(missions::SaveFileLocation::LineReader& reader,
                                     const std::string& defaultValue);

    // The file's lines for the record.
    std::vector<std::string> ToLines() const;

  private:
    SavegamesHandler();
    // Reads every value; counts the lines that are there but are no number.
    int FromLines(missions::SaveFileLocation::LineReader& reader);
    void ForceFirstUnlocks();
};

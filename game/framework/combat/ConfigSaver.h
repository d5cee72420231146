#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/combat/ConfigParameters.h"

// Owner of the framework's settings file: one value per line, 221 lines in the order of ConfigParameters.
// Read once per run on first use, then written back whole (atomically), and again after each change.
// Numbers are written in one fixed form (decimal point, shortest exact text) so that a file written under
// one culture reads back the same under another; a decimal comma is still understood when reading.
class ConfigSaver {
  public:
    // The next unread line of the file, and how the reading went.
    struct LineReader {
        const std::vector<std::string>* lines = nullptr;
        std::size_t next = 0;
        int unreadableLines = 0;
        int missingLines = 0;
        std::optional<std::string_view> NextLine();
    };

    static inline ::ConfigSaver* Singleton;

    ::ConfigParameters parameters;

    static constexpr const char* kConfigFolder = "ZOR/[SYSTEMS] Brandwick/Config";
    static constexpr const char* kConfigFileName = "Brandwick_Config_0009.txt";
    static constexpr int kLineCount =
        21 + combat::BasicDefines::MAX_SAVED_STAGES + combat::BasicDefines::MAX_SAVED_WEAPONS;

    // Makes the singleton and reads the file, once per run.
    static void LoadIfNotExists();
    // Drops this run's singleton, so the next LoadIfNotExists reads the file again (a new run in tests).
    static void Unload();

    // Writes the whole record; false (with a note in the log) when the file could not be written.
    bool SaveConfig();
    // The file's path, with its folder and an empty file made when missing; empty when the folder
    // cannot be made.
    std::string GetConfigFilePath();
    void CreateFileIfNotExists(const std::string& filePath);
    static int ReadParameter(LineReader& reader, int defaultValue);
    static float ReadParameter(LineReader& reader, float defaultValue);
    void ReadConfig();

    static std::string FormatFloat(float value);
    // Accepts "0.25" and "0,25"; nothing for text that is not one finite number.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);

  private:
    ConfigSaver();
    std::vector<std::string> ToLines() const;
    void FromLines(LineReader& reader);
    void ForceFirstUnlocks();
};

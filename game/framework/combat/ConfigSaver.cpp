/*
 * Turns the settings record into lines of text and back by position alone: no line carries a name,
 * so FromLines and ToLines have to visit the fields in the same order. LoadIfNotExists creates the
 * singleton and runs ReadConfig, which parses the file, puts defaults where a line fails, forces
 * the first unlocks and saves the result. LineReader carries the position through that parse and
 * counts the failures that decide whether a warning is logged. A file that cannot be read at all
 * is left as it is.
 */
#include "game/framework/combat/ConfigSaver.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/TypeRegistry.h"
#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/services/TextFile.h"

REGISTER_STRUCT(ConfigSaver) {
    FIELDS(parameters);
}

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultCash = 0;
constexpr float kDefaultXSensitivity = 1.0f;
constexpr float kDefaultYSensitivity = 0.25f;
constexpr int kDefaultReserved = 0;
constexpr int kDefaultFlag = 0;
constexpr int kUnlocked = 1;
// A damaged file is kept beside the new one under this suffix before it is rewritten.
constexpr const char* kDamagedSuffix = ".damaged";

// Holds the ownership, while Singleton is the plain pointer used for access; Unload has to clear
// both.
std::unique_ptr<ConfigSaver>& Owner() {
    static std::unique_ptr<ConfigSaver> owner;
    return owner;
}

// The result points into the caller's text and must not outlive it. Text of spaces and tabs alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The reserved integers in file order.
std::vector<int*> ReservedFields(ConfigParameters& p) {
    // The pointers lead into p, so writing through them changes the record, and they are valid
    // only as long as it lives.
    return {&p.placeholder1,  &p.placeholder2,  &p.placeholder3,  &p.placeholder4,  &p.placeholder5,
            &p.placeholder6,  &p.placeholder7,  &p.placeholder8,  &p.placeholder9,  &p.placeholder10,
            &p.placeholder11, &p.placeholder12, &p.placeholder13, &p.placeholder14, &p.placeholder15,
            &p.placeholder16, &p.placeholder17, &p.placeholder18};
}

}  // namespace

// The position moves only when a line is returned; past the end each call counts one more missing
// line. A file of 200 lines read for 221 values ends with 21 missing.
std::optional<std::string_view> ConfigSaver::LineReader::NextLine() {
    if (lines == nullptr || next >= lines->size()) {
        ++missingLines;
        return std::nullopt;
    }
    return std::string_view((*lines)[next++]);
}

ConfigSaver::ConfigSaver() {
    Singleton = this;
}

void ConfigSaver::LoadIfNotExists() {
    if (Singleton != nullptr) return;
    // The constructor sets Singleton, which is why the next line can already use it. It is
    // private, so std::make_unique could not call it.
    Owner().reset(new ConfigSaver());
    Singleton->ReadConfig();
}

void ConfigSaver::Unload() {
    Owner().reset();
    // Without this the pointer would dangle, and LoadIfNotExists, which tests it, would not load
    // again.
    Singleton = nullptr;
}

std::string ConfigSaver::GetConfigFilePath() {
    const fs::path folder = fs::path(Application::persistentDataPath()) / kConfigFolder;
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    fs::create_directories(folder, error);
    if (error) {
        Debug::LogWarning("ConfigSaver: cannot create the settings folder " + folder.string() + ": " +
                          error.message() + "; the settings stay at their defaults for this run.");
        return {};
    }
    const std::string path = (folder / kConfigFileName).string();
    CreateFileIfNotExists(path);
    return path;
}

void ConfigSaver::CreateFileIfNotExists(const std::string& filePath) {
    std::error_code error;
    // Only a missing file is made: an existing one that cannot be read must not be emptied.
    if (fs::exists(filePath, error) || error) return;
    Debug::Log("Create file in " + filePath);
    TextFile::WriteAllText(filePath, "");
}

// A missing line is counted in NextLine and an unreadable one here, so a failed line raises just
// one counter. The text "abc" gives the default and one unreadable line.
int ConfigSaver::ReadParameter(LineReader& reader, int defaultValue) {
    const auto line = reader.NextLine();
    if (!line) return defaultValue;
    if (const auto value = ParseInt(*line)) return *value;
    ++reader.unreadableLines;
    return defaultValue;
}

// The type of the default picks the overload, so a float default is what makes its line parse as a
// float.
float ConfigSaver::ReadParameter(LineReader& reader, float defaultValue) {
    const auto line = reader.NextLine();
    if (!line) return defaultValue;
    if (const auto value = ParseFloat(*line)) return *value;
    ++reader.unreadableLines;
    return defaultValue;
}

void ConfigSaver::ReadConfig() {
    const std::string path = GetConfigFilePath();
    const auto lines = path.empty() ? std::nullopt : TextFile::ReadAllLines(path);
    if (!lines) {
        // Nothing is written back: a file we could not read may still hold the player's settings.
        Debug::LogWarning(
            "ConfigSaver: the settings file could not be read; defaults are used for this run.");
        ForceFirstUnlocks();
        return;
    }
    LineReader reader{&*lines};
    FromLines(reader);
    ForceFirstUnlocks();
    // An empty file is what CreateFileIfNotExists leaves behind, so its missing lines are expected
    // and cause no warning.
    const bool fresh = lines->empty();
    if (reader.unreadableLines > 0 || (!fresh && reader.missingLines > 0)) {
        std::string warning = "ConfigSaver: " + path + ": " + std::to_string(reader.unreadableLines) +
                              " unreadable and " + std::to_string(reader.missingLines) +
                              " missing lines took their defaults";
        // Has to happen before SaveConfig replaces the original. A file that is merely too short
        // is reported but not copied.
        if (reader.unreadableLines > 0 && TextFile::WriteAllLines(path + kDamagedSuffix, *lines))
            warning += "; the old file is kept as " + path + kDamagedSuffix;
        Debug::LogWarning(warning + ".");
    }
    // Runs after a faultless read too: it stores the forced unlocks and brings numbers into the
    // fixed form, so a line "0,25" becomes "0.25".
    SaveConfig();
}

bool ConfigSaver::SaveConfig() {
    const std::string path = GetConfigFilePath();
    if (!path.empty() && TextFile::WriteAllLines(path, ToLines())) return true;
    Debug::Log("NOTE: something is wrong when ReadConfig -> could not write the settings file " +
               (path.empty() ? std::string(kConfigFileName) : path));
    return false;
}

std::vector<std::string> ConfigSaver::ToLines() const {
    // ReservedFields hands out writable pointers, which a const method cannot take from its own
    // record, hence the copy.
    ConfigParameters copy = parameters;
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    lines.push_back(std::to_string(copy.actualTotalCash));
    lines.push_back(FormatFloat(copy.actualXSensitibity));
    lines.push_back(FormatFloat(copy.actualYSensitibity));
    for (int* reserved : ReservedFields(copy)) lines.push_back(std::to_string(*reserved));
    for (int flag : copy.listOfUnlockedStages) lines.push_back(std::to_string(flag));
    for (int flag : copy.listOfUnlockedWeapons) lines.push_back(std::to_string(flag));
    return lines;
}

void ConfigSaver::FromLines(LineReader& reader) {
    parameters.actualTotalCash = ReadParameter(reader, kDefaultCash);
    parameters.actualXSensitibity = ReadParameter(reader, kDefaultXSensitivity);
    parameters.actualYSensitibity = ReadParameter(reader, kDefaultYSensitivity);
    for (int* reserved : ReservedFields(parameters)) *reserved = ReadParameter(reader, kDefaultReserved);
    // Fixes the list lengths before reading, so the stages consume the same number of lines every
    // time. A different length would shift all the weapon flags after them.
    parameters.listOfUnlockedStages.resize(combat::BasicDefines::MAX_SAVED_STAGES);
    parameters.listOfUnlockedWeapons.resize(combat::BasicDefines::MAX_SAVED_WEAPONS);
    for (int& flag : parameters.listOfUnlockedStages) flag = ReadParameter(reader, kDefaultFlag);
    for (int& flag : parameters.listOfUnlockedWeapons) flag = ReadParameter(reader, kDefaultFlag);
}

// The first stage and the first weapon are open whatever the file says.
void ConfigSaver::ForceFirstUnlocks() {
    if (!parameters.listOfUnlockedStages.empty()) parameters.listOfUnlockedStages[0] = kUnlocked;
    if (!parameters.listOfUnlockedWeapons.empty()) parameters.listOfUnlockedWeapons[0] = kUnlocked;
}

std::string ConfigSaver::FormatFloat(float value) {
    char buffer[32];
    // The output has no terminating null, so result.ptr marks its end; 32 characters are enough
    // for the shortest form of any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ConfigSaver::ParseFloat(std::string_view text) {
    std::string number(Trimmed(text));
    const auto comma = number.find(',');
    if (comma != std::string::npos) {
        // One decimal comma is a decimal mark; with a point as well it would be a grouping we do not guess.
        if (number.find(',', comma + 1) != std::string::npos || number.find('.') != std::string::npos)
            return std::nullopt;
        // "0,25" becomes "0.25", and "1,234" is read as 1.234; "1,234.5" has been refused above.
        number[comma] = '.';
    }
    if (number.empty()) return std::nullopt;
    float value = 0.0f;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text has to be used up, so "1.5x" is refused. from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Refuses text with anything left over, such as "12abc" or "1.5", and values outside the range of
// int. A leading plus sign is refused as well, as from_chars does not accept it.
std::optional<int> ConfigSaver::ParseInt(std::string_view text) {
    const std::string_view number = Trimmed(text);
    if (number.empty()) return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) return std::nullopt;
    return value;
}

/*
 * Keeps the savegame as one record in memory and stores it as text with one value per line.
 * LoadIfNotExists makes the owner and calls ReadConfig, which gets the lines from
 * SaveFileLocation, fills the record through FromLines, forces the first unlock flags and saves
 * the result. A value is known only by its line position, so FromLines and ToLines must go through
 * the fields in the same order.
 */
#include "game/framework/vehicles/missions/SavegamesHandler.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/services/TextFile.h"

REGISTER_STRUCT(SavegamesHandler) {
    FIELDS(parameters, configFileName);
}

namespace {

using missions::SaveFileLocation;

// Every load unlocks the first four items and locks the fifth.
constexpr int kAlwaysUnlockedItems = 4;
// A zero-based index, while the constant above is a count: items 0 to 3 are unlocked and item 4 is
// locked.
constexpr int kAlwaysLockedItem = 4;
constexpr int kNumberWhenUnreadable = 0;

// Holds the ownership, while Singleton is only a plain pointer to the same object; Unload has to
// reset both.
std::unique_ptr<SavegamesHandler>& Owner() {
    static std::unique_ptr<SavegamesHandler> owner;
    return owner;
}

// The reserved integers in file order.
std::vector<int*> PlaceHolders(ConfigurationType& p) {
    // The pointers lead into p and are valid only as long as it lives. Reading and writing share
    // this list, so the order of these nine lines cannot differ between them.
    return {&p.placeHolder_1, &p.placeHolder_2, &p.placeHolder_3, &p.placeHolder_4, &p.placeHolder_5,
            &p.placeHolder_6, &p.placeHolder_7, &p.placeHolder_8, &p.placeHolder_9};
}

// Counts lines that are present but hold no number.
int ReadNumber(SaveFileLocation::LineReader& reader, int& into) {
    const auto line = reader.NextLine();
    const auto value = line ? SaveFileLocation::ParseInt(*line) : std::nullopt;
    into = value.value_or(kNumberWhenUnreadable);
    // A missing line also stores 0 but is not counted, so a short file does not pass for a damaged
    // one. The line "9OO" stores 0 and counts 1.
    return line && !value ? 1 : 0;
}

// A text value must stay on its own line, or every line after it would shift.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

SavegamesHandler::SavegamesHandler() {
    Singleton = this;
}

void SavegamesHandler::LoadIfNotExists() {
    if (Singleton != nullptr) return;
    Owner().reset(new SavegamesHandler());
    // The constructor has already set Singleton, so it can be used here.
    Singleton->ReadConfig();
}

void SavegamesHandler::Unload() {
    Owner().reset();
    // Without this the pointer would dangle and the next LoadIfNotExists would return early
    // instead of reading the file.
    Singleton = nullptr;
}

std::string SavegamesHandler::GetConfigFilePath() {
    const std::string path = SaveFileLocation::PathFor(configFileName);
    if (!TextFile::Exists(path)) {
        Debug::Log("Create file in " + path);
        TextFile::WriteAllText(path, "");
    }
    return path;
}

// The default is ignored: a missing or unreadable line gives 0. FromLines calls ReadNumber
// directly because it needs the count that is dropped here.
int SavegamesHandler::ReadParameter(SaveFileLocation::LineReader& reader, int /*defaultValue*/) {
    int value = kNumberWhenUnreadable;
    ReadNumber(reader, value);
    return value;
}

std::string SavegamesHandler::ReadParameter(SaveFileLocation::LineReader& reader,
                                            const std::string& /*defaultValue*/) {
    const auto line = reader.NextLine();
    return line ? std::string(*line) : std::string();
}

void SavegamesHandler::ReadConfig() {
    // Clears values from an earlier read, which would otherwise survive the early return below.
    parameters = ConfigurationType();
    const auto lines = SaveFileLocation::ReadLines(configFileName, true);
    if (!lines) {
        // Nothing is written back: a file we could not read may still hold the player's money.
        Debug::LogWarning("Warning: reading savegame is impossible, the file " +
                          SaveFileLocation::PathFor(configFileName) +
                          " could not be read; the mission money starts from 0 for this run.");
        ForceFirstUnlocks();
        return;
    }
    // The reader only points at the lines, so they must stay alive and unchanged while it is in
    // use.
    SaveFileLocation::LineReader reader{&*lines};
    const int unreadable = FromLines(reader);
    // Has to come before SaveConfig, so that the file gets the forced flags too.
    ForceFirstUnlocks();
    if (unreadable > 0) {
        Debug::LogWarning("Warning: " + std::to_string(unreadable) + " lines of " + configFileName +
                          " are no numbers and read 0.");
        // Must run before SaveConfig, which replaces the file with zeros in place of the
        // unreadable lines.
        SaveFileLocation::KeepDamagedCopy(configFileName, *lines);
    }
    // This also brings a short file to its full length and puts data read from the old place into
    // the folder.
    SaveConfig();
}

int SavegamesHandler::FromLines(SaveFileLocation::LineReader& reader) {
    int unreadable = ReadNumber(reader, parameters.playerMoney);
    unreadable += ReadNumber(reader, parameters.distanceRecord);
    for (int* value : PlaceHolders(parameters)) unreadable += ReadNumber(reader, *value);
    for (int& flag : parameters.listOfItemsToUnlock) unreadable += ReadNumber(reader, flag);
    // Any text is accepted as a scene name, so this line adds nothing to the count.
    parameters.lastLoadedScene = ReadParameter(reader, std::string());
    unreadable += ReadNumber(reader, parameters.lastLoadedStartingPoint);
    return unreadable;
}

void SavegamesHandler::ForceFirstUnlocks() {
    for (int i = 0; i < kAlwaysUnlockedItems; ++i) parameters.listOfItemsToUnlock[i] = 1;
    parameters.listOfItemsToUnlock[kAlwaysLockedItem] = 0;
}

std::vector<std::string> SavegamesHandler::ToLines() const {
    // PlaceHolders hands out non-const pointers, which this const method cannot take from
    // parameters itself.
    ConfigurationType copy = parameters;
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    lines.push_back(std::to_string(copy.playerMoney));
    lines.push_back(std::to_string(copy.distanceRecord));
    for (int* value : PlaceHolders(copy)) lines.push_back(std::to_string(*value));
    for (int flag : copy.listOfItemsToUnlock) lines.push_back(std::to_string(flag));
    lines.push_back(OneLine(copy.lastLoadedScene));
    lines.push_back(std::to_string(copy.lastLoadedStartingPoint));
    return lines;
}

bool SavegamesHandler::SaveConfig() {
    const std::string path = SaveFileLocation::PathFor(configFileName);
    // A failed write leaves parameters as they are, so a later call can try again with the same
    // values.
    if (TextFile::WriteAllLines(path, ToLines())) return true;
    Debug::LogWarning("Warning: reading savegame is impossible, could not write " + path);
    return false;
}

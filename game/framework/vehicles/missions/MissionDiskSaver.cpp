/*
 * Turns the lines of the missions file into a list of ints, one per mission, and turns that list
 * back into lines. Loading runs in one direction: ReadConfig fetches the lines, ReadEntries parses
 * them into a map keyed by the whole name, and the list is then filled by looking up each expected
 * name. Names outside the expected range therefore stay in the map and never reach the list.
 * SaveConfig writes from the list alone, so a change has to be made there to last.
 */
#include "game/framework/vehicles/missions/MissionDiskSaver.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/services/TextFile.h"
#include "game/framework/vehicles/missions/SaveFileLocation.h"

REGISTER_STRUCT(MissionDiskSaver) {
    FIELDS(configFileName, listOfMissionsToBeDone);
}

namespace {

using missions::SaveFileLocation;

constexpr std::string_view kNamePrefix = "Mission_";
constexpr std::string_view kSeparator = " = ";

std::unique_ptr<MissionDiskSaver>& Owner() {
    static std::unique_ptr<MissionDiskSaver> owner;
    return owner;
}

// The parts of `line` between the separators.
std::vector<std::string_view> Split(std::string_view line) {
    // The parts are views into the caller's text, so that text must outlive them. There is at
    // least one part: a line without a separator comes back whole, and "a = " gives "a" and an
    // empty part.
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = line.find(kSeparator);
        parts.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return parts;
        line.remove_prefix(at + kSeparator.size());
    }
}

std::string NameFor(int number) {
    return std::string(kNamePrefix) + std::to_string(number);
}

}  // namespace

MissionDiskSaver::MissionDiskSaver() {
    Singleton = this;
}

void MissionDiskSaver::LoadIfNotExists() {
    if (Singleton != nullptr) return;
    // The constructor sets Singleton, which is why the next line can already use it. It is
    // private, so std::make_unique could not call it.
    Owner().reset(new MissionDiskSaver());
    Singleton->ReadConfig();
}

void MissionDiskSaver::Unload() {
    Owner().reset();
    // The destructor leaves Singleton alone; without this line LoadIfNotExists would see a stale
    // pointer and return early.
    Singleton = nullptr;
}

std::string MissionDiskSaver::GetConfigFilePath() {
    const std::string path = SaveFileLocation::PathFor(configFileName);
    if (!TextFile::Exists(path)) TextFile::WriteAllText(path, "");
    return path;
}

void MissionDiskSaver::SetEntry(int index, int value) {
    // Changes memory only, so the caller must run SaveConfig to keep it. An index outside the list
    // is ignored.
    if (HasEntry(index)) listOfMissionsToBeDone[index] = value;
}

void MissionDiskSaver::ReadConfig() {
    const auto lines = SaveFileLocation::ReadLines(configFileName, false);
    if (!lines) {
        // Nothing is written back: a file we could not read may still hold the player's progress.
        Debug::LogWarning("Warning: reading mission saver is impossible, the file " +
                          SaveFileLocation::PathFor(configFileName) +
                          " could not be read; every mission counts as to do for this run.");
        listOfMissionsToBeDone.assign(missions::BasicDefines::MAX_MISSIONS, kToDo);
        return;
    }
    const int skipped = ReadEntries(*lines);
    // Names count from 1 and the list from 0, so Mission_1 fills element 0.
    for (int n = 1; n <= missions::BasicDefines::MAX_MISSIONS; ++n) {
        const auto entry = readedLineDups.find(NameFor(n));
        listOfMissionsToBeDone[n - 1] = entry == readedLineDups.end() ? kToDo : entry->second;
    }
    if (skipped > 0) {
        Debug::LogWarning("Warning: " + std::to_string(skipped) + " lines of " + configFileName +
                          " are not \"Mission_n = value\" and were skipped.");
        // The copy must come before SaveConfig, which replaces the file with the list's lines and
        // so drops the skipped ones.
        SaveFileLocation::KeepDamagedCopy(configFileName, *lines);
    }
    SaveConfig();
}

int MissionDiskSaver::ReadEntries(const std::vector<std::string>& lines) {
    int skipped = 0;
    for (const std::string& line : lines) {
        const auto parts = Split(line);
        // Exactly two parts are needed: "Mission_5=0" gives one and "Mission_9 = 0 = 1" gives
        // three, so neither has a value.
        const auto value = parts.size() == 2 ? SaveFileLocation::ParseInt(parts[1]) : std::nullopt;
        if (!value) {
            // Empty lines are passed over without counting, so they alone cause no warning and no
            // damaged copy.
            if (!line.empty()) ++skipped;
            continue;
        }
        readedLineDups[std::string(parts[0])] = *value;
    }
    return skipped;
}

void MissionDiskSaver::RestartMissions() {
    listOfMissionsToBeDone.assign(missions::BasicDefines::MAX_MISSIONS, kToDo);
    SaveConfig();
}

std::string MissionDiskSaver::LineFor(int number, int value) {
    return NameFor(number) + std::string(kSeparator) + std::to_string(value);
}

std::vector<std::string> MissionDiskSaver::ToLines() const {
    std::vector<std::string> lines;
    lines.reserve(listOfMissionsToBeDone.size());
    for (std::size_t i = 0; i < listOfMissionsToBeDone.size(); ++i)
        lines.push_back(LineFor(static_cast<int>(i) + 1, listOfMissionsToBeDone[i]));
    return lines;
}

bool MissionDiskSaver::SaveConfig() {
    const std::string path = SaveFileLocation::PathFor(configFileName);
    if (TextFile::WriteAllLines(path, ToLines())) return true;
    Debug::LogWarning("Warning: reading mission saver is impossible, could not write " + path);
    return false;
}

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/vehicles/missions/BasicDefines.h"

// Owner of the missions file: one line "Mission_n = v" per mission, 1 for a mission still to do. Made on
// first use, read once, written straight back in its full form, and written again at each payment.
struct MissionDiskSaver {
    static inline ::MissionDiskSaver* Singleton;

    std::string configFileName = "_Missions.dat";
    std::map<std::string, int> readedLineDups;
    std::vector<int> listOfMissionsToBeDone = std::vector<int>(missions::BasicDefines::MAX_MISSIONS, 0);

    static constexpr int kToDo = 1;
    static constexpr int kDone = 0;

    // Makes the singleton and reads the file, once per run.
    static void LoadIfNotExists();
    // Drops this run's owner, so the next LoadIfNotExists reads the file again (a new run in tests).
    static void Unload();

    // The file's place in the persistent data folder, with an empty file made there when none exists.
    std::string GetConfigFilePath();
    // Rewrites the whole file; false (logged) when it could not be written.
    bool SaveConfig();
    void ReadConfig();
    // Every mission to do again, saved at once.
    void RestartMissions();

    // True for a mission index that has an entry in the file.
    static bool HasEntry(int index) { return index >= 0 && index < missions::BasicDefines::MAX_MISSIONS; }
    // The entry of a mission index; missions outside the file read as done.
    int GetEntry(int index) const { return HasEntry(index) ? listOfMissionsToBeDone[index] : kDone; }
    bool GetToDo(int index) const { return GetEntry(index) == kToDo; }
    void SetEntry(int index, int value);

    // "Mission_" + number + " = " + value.
    static std::string LineFor(int number, int value);
    std::vector<std::string> ToLines() const;

  private:
    MissionDiskSaver();
    // Adds every well-formed line to readedLineDups (a later line of the same name wins); returns how many
    // lines were skipped.
    int ReadEntries(const std::vector<std::string>& lines);
};

/*
 * Isolates save-file tests from each other by giving each its own temporary data folder. A
 * SaveFolder must be built before the code under test loads anything, because it sets the path and
 * then drops owners loaded earlier. Its destructor undoes this in turn: owners first, then the
 * path, then the files.
 */
#pragma once

// A fresh persistent data folder per test, and both save-file owners unloaded, so each test is a new run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Application.h"
#include "engine/services/TextFile.h"
#include "game/framework/vehicles/missions/MissionDiskSaver.h"
#include "game/framework/vehicles/missions/SavegamesHandler.h"

namespace missions_testing {

namespace fs = std::filesystem;

inline fs::path FreshFolder(const std::string& what) {
    // Needs a running test, as there is no current test info outside one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterized tests have slashes in their names, which would otherwise turn into nested
    // folders.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / (what + "-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

inline void NewRun() {
    SavegamesHandler::Unload();
    MissionDiskSaver::Unload();
}

// Points the persistent data folder at a fresh folder for the life of the object.
class SaveFolder {
  public:
    explicit SaveFolder(const std::string& what) : folder(FreshFolder(what)) {
        Application::SetPersistentDataPath(folder.string());
        NewRun();
    }
    ~SaveFolder() {
        NewRun();
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
        // Files at the old place are siblings of the folder, not inside it, so remove_all does not
        // reach them.
        fs::remove(OldPath("____SaveGames.dat"));
        fs::remove(OldPath("_Missions.dat"));
    }
    std::string Path(const std::string& file) const { return (folder / file).string(); }
    std::string OldPath(const std::string& file) const { return folder.string() + file; }
    void Write(const std::string& file, const std::vector<std::string>& lines) const {
        ASSERT_TRUE(TextFile::WriteAllLines(Path(file), lines));
    }
    std::vector<std::string> Lines(const std::string& file) const {
        // A file that cannot be read gives the same empty list as an empty file.
        return TextFile::ReadAllLines(Path(file)).value_or(std::vector<std::string>{});
    }

    const fs::path folder;
};

}  // namespace missions_testing

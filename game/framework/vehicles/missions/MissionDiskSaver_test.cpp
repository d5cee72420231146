// The missions file: one "Mission_n = v" line per mission; a missing entry is a mission to do, a bad line is
// skipped, the last of two lines of one name wins, and the file is rewritten in full at once.

#include "game/framework/vehicles/missions/MissionDiskSaver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TextFile.h"
#include "game/framework/vehicles/missions/SaveFilesTesting.h"

namespace {

using missions_testing::SaveFolder;
namespace fs = std::filesystem;

const std::string kFile = "_Missions.dat";
constexpr int kMissions = 200;

struct ReadCase {
    std::string name;
    std::vector<std::string> file;
    std::map<int, int> entries;  // index → value; every other index reads 1
    int skippedLines;
};
std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << c.name;
}

class MissionsReading : public ::testing::TestWithParam<ReadCase> {
  protected:
    SaveFolder folder{"missions"};
    Engine engine;
};

TEST_P(MissionsReading, BuildsTheListAndRewritesItsFullForm) {
    const ReadCase& c = GetParam();
    folder.Write(kFile, c.file);
    LogCapture log;
    MissionDiskSaver::LoadIfNotExists();
    const MissionDiskSaver& saver = *MissionDiskSaver::Singleton;
    std::vector<std::string> expected;
    for (int i = 0; i < kMissions; ++i) {
        const auto entry = c.entries.find(i);
        const int value = entry == c.entries.end() ? 1 : entry->second;
        EXPECT_EQ(saver.listOfMissionsToBeDone[i], value) << "index " << i;
        expected.push_back("Mission_" + std::to_string(i + 1) + " = " + std::to_string(value));
    }
    EXPECT_EQ(folder.Lines(kFile), expected);
    EXPECT_EQ(log.Contains(LogSeverity::Warning, std::to_string(c.skippedLines) + " lines of _Missions.dat"),
              c.skippedLines > 0);
    EXPECT_EQ(TextFile::Exists(folder.Path(kFile) + ".damaged"), c.skippedLines > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MissionsReading,
    ::testing::Values(
        ReadCase{"Empty", {}, {}, 0},
        // Mission number 3 is index 2.
        ReadCase{"OneDone", {"Mission_3 = 0"}, {{2, 0}}, 0},
        // Any value but 1 is done, and is written back as it was.
        ReadCase{"OtherValue", {"Mission_1 = 7", "Mission_200 = 0"}, {{0, 7}, {199, 0}}, 0},
        // Without the blanks around "=" the line is not recognised.
        ReadCase{"NoBlanks", {"Mission_5=0"}, {}, 1},
        // Numbers past the file's missions and other names are read but dropped at the rewrite.
        ReadCase{"Beyond", {"Mission_250 = 0", "Mission_0 = 0", "Player = 0"}, {}, 0},
        // The last line of one name wins, whichever way round.
        ReadCase{"DuplicateDoneLast", {"Mission_2 = 1", "Mission_2 = 0"}, {{1, 0}}, 0},
        ReadCase{"DuplicateToDoLast", {"Mission_2 = 0", "Mission_2 = 1"}, {}, 0},
        // A value that is no number, or a line split into three, is skipped; the rest still counts.
        ReadCase{
            "Garbage",
            {"Mission_7 = zero", "Mission_8 = 0", "Mission_9 = 0 = 1", "\x01\x02 garbage", "Mission_10 = 0"},
            {{7, 0}, {9, 0}},
            3}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(MissionsReadingExtra, AnEntryBeyondTheFileStaysInMemoryOnly) {
    SaveFolder folder{"missions"};
    Engine engine;
    folder.Write(kFile, {"Mission_250 = 0"});
    MissionDiskSaver::LoadIfNotExists();
    EXPECT_EQ(MissionDiskSaver::Singleton->readedLineDups.at("Mission_250"), 0);
    EXPECT_EQ(folder.Lines(kFile).size(), static_cast<size_t>(kMissions));
}

TEST(MissionsEntries, IndicesOutsideTheFileReadAsDoneAndAreNeverWritten) {
    SaveFolder folder{"missions"};
    Engine engine;
    MissionDiskSaver::LoadIfNotExists();
    MissionDiskSaver& saver = *MissionDiskSaver::Singleton;
    for (int index : {-1, 200, 1000}) {
        EXPECT_FALSE(saver.GetToDo(index)) << index;
        saver.SetEntry(index, MissionDiskSaver::kDone);
    }
    EXPECT_TRUE(saver.GetToDo(0));
    EXPECT_TRUE(saver.GetToDo(199));
    EXPECT_EQ(saver.listOfMissionsToBeDone.size(), static_cast<size_t>(kMissions));
}

TEST(MissionsEntries, RestartingMakesEveryMissionToDoAndSaves) {
    SaveFolder folder{"missions"};
    Engine engine;
    folder.Write(kFile, {"Mission_1 = 0", "Mission_2 = 0"});
    MissionDiskSaver::LoadIfNotExists();
    MissionDiskSaver::Singleton->RestartMissions();
    missions_testing::NewRun();
    MissionDiskSaver::LoadIfNotExists();
    EXPECT_TRUE(MissionDiskSaver::Singleton->GetToDo(0));
    EXPECT_TRUE(MissionDiskSaver::Singleton->GetToDo(1));
}

TEST(MissionsFile, AFileAtTheOldPlaceIsReadOnce) {
    SaveFolder folder{"missions"};
    Engine engine;
    ASSERT_TRUE(TextFile::WriteAllLines(folder.OldPath(kFile), std::vector<std::string>{"Mission_4 = 0"}));
    MissionDiskSaver::LoadIfNotExists();
    EXPECT_FALSE(MissionDiskSaver::Singleton->GetToDo(3));
    EXPECT_EQ(folder.Lines(kFile)[3], "Mission_4 = 0");
}

TEST(MissionsFile, AFailedWriteIsReported) {
    SaveFolder folder{"missions"};
    Engine engine;
    MissionDiskSaver::LoadIfNotExists();
    fs::remove(folder.Path(kFile));
    fs::create_directory(folder.Path(kFile));
    LogCapture log;
    EXPECT_FALSE(MissionDiskSaver::Singleton->SaveConfig());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Warning: reading mission saver is impossible, "));
}

}  // namespace

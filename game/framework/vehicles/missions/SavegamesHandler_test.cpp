// The savegame file: read once per run with every unreadable number taken as 0, the first unlock flags
// forced, written straight back in full, kept inside the data folder (a file at the old place beside it is
// read once).

#include "game/framework/vehicles/missions/SavegamesHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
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

const std::string kFile = "____SaveGames.dat";
constexpr int kLines = 53;
constexpr int kFirstFlagLine = 11;  // zero-based
constexpr int kSceneLine = 51;
constexpr int kStartingPointLine = 52;

// The file a first run writes: everything 0, the first four items unlocked, no scene.
std::vector<std::string> FreshFile() {
    std::vector<std::string> lines(kLines, "0");
    for (int i = 0; i < 4; ++i) lines[kFirstFlagLine + i] = "1";
    lines[kSceneLine] = "";
    return lines;
}

struct ReadCase {
    std::string name;
    std::vector<std::string> file;
    int money;
    int distance;
    int placeHolder9;
    std::vector<int> firstSixFlags;
    std::string scene;
    int startingPoint;
    bool keepsDamagedCopy;
};
std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << c.name;
}

std::vector<std::string> FullFile(int money, const std::string& scene, const std::string& startingPoint) {
    std::vector<std::string> lines(kLines, "2");
    lines[0] = std::to_string(money);
    lines[kSceneLine] = scene;
    lines[kStartingPointLine] = startingPoint;
    return lines;
}

std::vector<std::string> WithLine(std::vector<std::string> lines, int at, const std::string& text) {
    lines[at] = text;
    return lines;
}

class SavegameReading : public ::testing::TestWithParam<ReadCase> {
  protected:
    SaveFolder folder{"savegame"};
    Engine engine;
};

TEST_P(SavegameReading, ReadsWhatIsThereAndRewritesTheWholeFile) {
    const ReadCase& c = GetParam();
    folder.Write(kFile, c.file);
    LogCapture log;
    SavegamesHandler::LoadIfNotExists();
    const ConfigurationType& p = SavegamesHandler::Singleton->parameters;
    EXPECT_EQ(p.playerMoney, c.money);
    EXPECT_EQ(p.distanceRecord, c.distance);
    EXPECT_EQ(p.placeHolder_9, c.placeHolder9);
    EXPECT_EQ(std::vector<int>(p.listOfItemsToUnlock.begin(), p.listOfItemsToUnlock.begin() + 6),
              c.firstSixFlags);
    EXPECT_EQ(p.lastLoadedScene, c.scene);
    EXPECT_EQ(p.lastLoadedStartingPoint, c.startingPoint);
    const std::vector<std::string> written = folder.Lines(kFile);
    EXPECT_EQ(written, SavegamesHandler::Singleton->ToLines());
    EXPECT_EQ(written.size(), static_cast<size_t>(kLines));
    EXPECT_EQ(TextFile::Exists(folder.Path(kFile) + ".damaged"), c.keepsDamagedCopy);
    EXPECT_EQ(log.Count(LogSeverity::Warning) > 0, c.keepsDamagedCopy);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavegameReading,
    ::testing::Values(
        // An empty file (as made for a first run) reads 0 everywhere, the starting point included.
        ReadCase{"Empty", {}, 0, 0, 0, {1, 1, 1, 1, 0, 0}, "", 0, false},
        // A short file: what is missing reads 0.
        ReadCase{"Short", {"750", "3"}, 750, 3, 0, {1, 1, 1, 1, 0, 0}, "", 0, false},
        // Every value carried through, the first five flags forced whatever the file says.
        ReadCase{"Full", FullFile(-40, "city", "-1"), -40, 2, 2, {1, 1, 1, 1, 0, 2}, "city", -1, false},
        // Blanks and a plus sign around a number are fine.
        ReadCase{"Blanks", {" +12 ", "\t7"}, 12, 7, 0, {1, 1, 1, 1, 0, 0}, "", 0, false},
        // A line that is no number reads 0; the file as it was is kept beside the new one.
        ReadCase{"Garbage",
                 WithLine(FullFile(900, "x", "4"), 0, "9OO"),
                 0,
                 2,
                 2,
                 {1, 1, 1, 1, 0, 2},
                 "x",
                 4,
                 true},
        ReadCase{"TooBig",
                 WithLine(FullFile(900, "x", "4"), 10, "99999999999"),
                 900,
                 2,
                 0,
                 {1, 1, 1, 1, 0, 2},
                 "x",
                 4,
                 true}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

class SavegameFile : public ::testing::Test {
  protected:
    SaveFolder folder{"savegame"};
    Engine engine;
};

TEST_F(SavegameFile, AFirstRunCreatesTheFileInsideTheDataFolder) {
    LogCapture log;
    SavegamesHandler::LoadIfNotExists();
    EXPECT_TRUE(log.Contains("Create file in " + folder.Path(kFile)));
    EXPECT_EQ(folder.Lines(kFile), FreshFile());
    EXPECT_FALSE(TextFile::Exists(folder.OldPath(kFile)));
}

TEST_F(SavegameFile, AFileAtTheOldPlaceIsReadOnceAndSavedInsideTheFolder) {
    ASSERT_TRUE(TextFile::WriteAllLines(folder.OldPath(kFile), std::vector<std::string>{"1234"}));
    SavegamesHandler::LoadIfNotExists();
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.playerMoney, 1234);
    EXPECT_EQ(folder.Lines(kFile)[0], "1234");

    SavegamesHandler::Singleton->parameters.playerMoney = 2000;
    ASSERT_TRUE(SavegamesHandler::Singleton->SaveConfig());
    missions_testing::NewRun();
    SavegamesHandler::LoadIfNotExists();
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.playerMoney, 2000) << "the old file is not read again";
}

TEST_F(SavegameFile, ASceneNameWithALineBreakKeepsTheFileInShape) {
    SavegamesHandler::LoadIfNotExists();
    SavegamesHandler::Singleton->parameters.lastLoadedScene = "two\nlines";
    SavegamesHandler::Singleton->parameters.lastLoadedStartingPoint = 7;
    ASSERT_TRUE(SavegamesHandler::Singleton->SaveConfig());
    missions_testing::NewRun();
    SavegamesHandler::LoadIfNotExists();
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.lastLoadedScene, "two lines");
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.lastLoadedStartingPoint, 7);
    EXPECT_EQ(folder.Lines(kFile).size(), static_cast<size_t>(kLines));
}

TEST_F(SavegameFile, ASecondLoadKeepsTheOwnerAndItsMemory) {
    SavegamesHandler::LoadIfNotExists();
    SavegamesHandler* first = SavegamesHandler::Singleton;
    first->parameters.playerMoney = 77;
    SavegamesHandler::LoadIfNotExists();
    EXPECT_EQ(SavegamesHandler::Singleton, first);
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.playerMoney, 77);
}

TEST_F(SavegameFile, AFailedWriteIsReportedAndKeepsTheMemory) {
    SavegamesHandler::LoadIfNotExists();
    fs::remove(folder.Path(kFile));
    fs::create_directory(folder.Path(kFile));  // nothing can be renamed over a folder
    SavegamesHandler::Singleton->parameters.playerMoney = 500;
    LogCapture log;
    EXPECT_FALSE(SavegamesHandler::Singleton->SaveConfig());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Warning: reading savegame is impossible, "));
    EXPECT_EQ(SavegamesHandler::Singleton->parameters.playerMoney, 500);
}

}  // namespace

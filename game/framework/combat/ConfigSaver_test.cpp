/*
 * Checks that the settings survive on disk as 221 text lines, one value each: cash, two
 * sensitivities, 18 reserved numbers, 100 stage flags and 100 weapon flags. A typical case
 * prepares the file, loads through the singleton, then checks the parameters in memory and the
 * lines rewritten on disk. The settings are static state, so the fixture unloads them around each
 * case, and a second read within a case needs an unload first. The last test checks number
 * formatting and parsing without any file.
 */
#include "game/framework/combat/ConfigSaver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TextFile.h"

namespace {

namespace fs = std::filesystem;

// 3 leading values + 18 reserved + 2 lists of 100 = 221. Stage flags start at index 21 and weapon
// flags at 121; the checks below rely on both.
constexpr int kLines = 221;

// A fresh data folder per case; the settings are unloaded so each case is a new run.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(folder);
        Application::SetPersistentDataPath(folder.string());
        ConfigSaver::Unload();
    }
    void TearDown() override {
        ConfigSaver::Unload();
        Application::SetPersistentDataPath("");
        fs::remove_all(folder);
    }
    fs::path FilePath() const {
        return folder / "ZOR" / "[SYSTEMS] Brandwick" / "Config" / "Brandwick_Config_0009.txt";
    }
    // Makes the parent folders first, since a case that has not loaded yet has none. ASSERT_TRUE
    // needs the function to return void.
    void WriteFile(const std::vector<std::string>& lines) {
        fs::create_directories(FilePath().parent_path());
        ASSERT_TRUE(TextFile::WriteAllLines(FilePath().string(), lines));
    }
    // A failed read gives an empty list, so a missing file shows up as a failed size or content
    // check.
    std::vector<std::string> FileLines() const {
        return TextFile::ReadAllLines(FilePath().string()).value_or(std::vector<std::string>{});
    }
    static std::vector<std::string> Lines(int count, const std::string& value) {
        return std::vector<std::string>(count, value);
    }
    // Returns the singleton's own parameters, not a copy.
    const ConfigParameters& Load() {
        ConfigSaver::LoadIfNotExists();
        return ConfigSaver::Singleton->parameters;
    }

    // The process id keeps parallel runs apart, the test name keeps cases apart. A parameterised
    // name holds a slash before the row name, so the folder can lie two levels deep and its
    // parents must be created too.
    const fs::path folder =
        fs::temp_directory_path() / ("settings-test-" + std::to_string(getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine engine;
};

TEST_F(SettingsFile, TheFirstRunCreatesTheFileAndWritesTheReadingDefaults) {
    LogCapture log;
    const ConfigParameters& p = Load();
    EXPECT_TRUE(log.Contains("Create file in " + FilePath().string()));
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
    EXPECT_EQ(p.actualTotalCash, 0);
    EXPECT_FLOAT_EQ(p.actualXSensitibity, 1.0f);
    EXPECT_FLOAT_EQ(p.actualYSensitibity, 0.25f);
    EXPECT_EQ(p.placeholder18, 0);

    // Each flag list opens with 1 because the first stage and the first weapon start unlocked.
    std::vector<std::string> expected = {"0", "1", "0.25"};
    for (int i = 0; i < 18; ++i) expected.push_back("0");
    for (int list = 0; list < 2; ++list) {
        expected.push_back("1");
        for (int i = 0; i < 99; ++i) expected.push_back("0");
    }
    EXPECT_EQ(FileLines(), expected);
}

struct ReadCase {
    // Becomes part of the test name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> lines;  // the file before the load
    int cash;
    float x;
    float y;
    int reserved1;
    int stage0;
    int stage1;
    int weapon0;
    int weapon99;
    // True means exactly one warning for the whole load, however many lines are bad.
    bool warns;
};

class SettingsRead : public SettingsFile, public ::testing::WithParamInterface<ReadCase> {};

// gtest finds this by argument-dependent lookup and shows the row's name in failures instead of
// raw bytes.
void PrintTo(const ReadCase& row, std::ostream* os) {
    *os << row.name;
}

// The padding zeros also land on stage and weapon flag 0, which the load must turn into 1.
std::vector<std::string> FullFile(std::vector<std::string> head) {
    head.resize(kLines, "0");
    return head;
}

// A complete file with stage flag 1 (line 23) set.
std::vector<std::string> WithStage1(std::vector<std::string> head) {
    std::vector<std::string> lines = FullFile(std::move(head));
    lines[22] = "1";
    return lines;
}

TEST_P(SettingsRead, ValuesComeFromTheFileOrTheirReadingDefaults) {
    const ReadCase& row = GetParam();
    WriteFile(row.lines);
    LogCapture log;
    const ConfigParameters& p = Load();
    EXPECT_EQ(p.actualTotalCash, row.cash);
    EXPECT_FLOAT_EQ(p.actualXSensitibity, row.x);
    EXPECT_FLOAT_EQ(p.actualYSensitibity, row.y);
    EXPECT_EQ(p.placeholder1, row.reserved1);
    EXPECT_EQ(p.listOfUnlockedStages[0], row.stage0);
    EXPECT_EQ(p.listOfUnlockedStages[1], row.stage1);
    EXPECT_EQ(p.listOfUnlockedWeapons[0], row.weapon0);
    EXPECT_EQ(p.listOfUnlockedWeapons[99], row.weapon99);
    EXPECT_EQ(log.Count(LogSeverity::Warning), row.warns ? 1u : 0u);

    // Always rewritten complete, in the fixed number format, and read back the same.
    const std::vector<std::string> written = FileLines();
    // Stops here on a short file, because the checks below index up to 121.
    ASSERT_EQ(written.size(), static_cast<size_t>(kLines));
    // Compares with the formatter's output, not the input text: 0,75 must come back as 0.75.
    EXPECT_EQ(written[1], ConfigSaver::FormatFloat(row.x));
    EXPECT_EQ(written[2], ConfigSaver::FormatFloat(row.y));
    EXPECT_EQ(written[21], "1");
    EXPECT_EQ(written[121], "1");
}

std::vector<std::string> WithWeapon99(int value) {
    std::vector<std::string> lines = FullFile({"5", "2", "2"});
    lines[220] = std::to_string(value);
    return lines;
}

// A bad line falls back alone and leaves its neighbours intact. In IntegerWithFraction, 3.5 is no
// integer and gives cash 0, inf gives x 1, yet 1e2 is read as y 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsRead,
    ::testing::Values(
        // A complete file of point decimals keeps every value.
        ReadCase{"PointDecimals", WithStage1({"1200", "3", "1.5", "7"}), 1200, 3.0f, 1.5f, 7, 1, 1, 1, 0,
                 false},
        // A file written with a decimal comma under another culture still reads.
        ReadCase{"CommaDecimals", FullFile({"10", "0,75", "2,5"}), 10, 0.75f, 2.5f, 0, 1, 0, 1, 0, false},
        // Only three lines: those are kept and the rest take their defaults.
        ReadCase{"ThreeLines", {"42", "3", "1.5"}, 42, 3.0f, 1.5f, 0, 1, 0, 1, 0, true},
        // The empty file of a first run: the reading defaults, without a warning.
        ReadCase{"EmptyFile", {}, 0, 1.0f, 0.25f, 0, 1, 0, 1, 0, false},
        // Words, grouped numbers and non-finite numbers are garbage: those lines take defaults.
        ReadCase{"GarbageValues", FullFile({"lots", "1.000,5", "nan", "x", "zz"}), 0, 1.0f, 0.25f, 0, 1, 0, 1,
                 0, true},
        ReadCase{"IntegerWithFraction", FullFile({"3.5", "inf", "1e2"}), 0, 1.0f, 100.0f, 0, 1, 0, 1, 0,
                 true},
        // Spaces around a number are not an error.
        ReadCase{"Whitespace", FullFile({" 8 ", "\t2 ", "0.5"}), 8, 2.0f, 0.5f, 0, 1, 0, 1, 0, false},
        // Stage and weapon flag 0 are forced to 1; the others are kept.
        ReadCase{"FlagsZeroForcedToOne", WithWeapon99(1), 5, 2.0f, 2.0f, 0, 1, 0, 1, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AGarbageFileIsKeptAsideBeforeTheRewrite) {
    // Just the cash line is bad, so the log must report 1 unreadable value.
    std::vector<std::string> damaged = FullFile({"cash?", "3", "1.5"});
    WriteFile(damaged);
    LogCapture log;
    Load();
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(log.Contains("1 unreadable"));
    const auto kept = TextFile::ReadAllLines(FilePath().string() + ".damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, damaged);
    EXPECT_EQ(FileLines()[0], "0");
}

TEST_F(SettingsFile, ASavedChangeReadsBackInTheNextRun) {
    Load();
    ConfigSaver::Singleton->parameters.actualXSensitibity = 3.0f;
    ConfigSaver::Singleton->parameters.actualYSensitibity = 0.1f;
    ConfigSaver::Singleton->parameters.actualTotalCash = 99;
    EXPECT_TRUE(ConfigSaver::Singleton->SaveConfig());
    // Without this, the next Load would return the values still in memory and prove nothing about
    // the file.
    ConfigSaver::Unload();
    const ConfigParameters& p = Load();
    EXPECT_FLOAT_EQ(p.actualXSensitibity, 3.0f);
    EXPECT_FLOAT_EQ(p.actualYSensitibity, 0.1f);
    EXPECT_EQ(p.actualTotalCash, 99);
}

TEST_F(SettingsFile, ASecondLoadInTheSameRunDoesNotReadTheFileAgain) {
    Load();
    WriteFile(FullFile({"777", "4", "4"}));
    // The file now says 777, but the parameters already in memory win.
    EXPECT_EQ(Load().actualTotalCash, 0);
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeKeepsTheDefaultsAndGoesOn) {
    // The data folder is a plain file, so nothing can be created below it.
    fs::create_directories(folder.parent_path());
    ASSERT_TRUE(TextFile::WriteAllText(folder.string(), "not a folder"));
    LogCapture log;
    const ConfigParameters& p = Load();
    // Nothing could be read, so both sensitivities keep their in-memory default of 2, not the
    // reading defaults of 1 and 0.25.
    EXPECT_FLOAT_EQ(p.actualXSensitibity, 2.0f);
    EXPECT_FLOAT_EQ(p.actualYSensitibity, 2.0f);
    EXPECT_EQ(p.listOfUnlockedStages[0], 1);
    EXPECT_EQ(p.listOfUnlockedWeapons[0], 1);
    EXPECT_GE(log.Count(LogSeverity::Warning), 1u);
    EXPECT_FALSE(ConfigSaver::Singleton->SaveConfig());
    EXPECT_TRUE(log.Contains("NOTE: something is wrong when ReadConfig -> "));
    fs::remove(folder);
}

TEST_F(SettingsFile, AKillDuringWritingLeavesAWholeFile) {
    Load();
    ConfigSaver::Singleton->parameters.actualTotalCash = 123;
    // A whole file must exist before the fork, so that a kill ahead of the child's first finished
    // save still leaves valid lines, with cash 123.
    ASSERT_TRUE(ConfigSaver::Singleton->SaveConfig());
    const pid_t writer = fork();
    // Passing -1 to kill would signal every process it may reach, so a failed fork must stop the
    // test here.
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child never leaves this loop, so it cannot run the checks or the fixture's cleanup.
        // Cash cycles through 1000 to 1999, which tells its saves from the 123 above.
        for (int i = 0;; ++i) {
            ConfigSaver::Singleton->parameters.actualTotalCash = 1000 + i % 1000;
            ConfigSaver::Singleton->SaveConfig();
        }
    }
    usleep(30000);
    kill(writer, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing writes the file while it is read.
    waitpid(writer, &status, 0);

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLines));
    const auto cash = ConfigSaver::ParseInt(lines[0]);
    ASSERT_TRUE(cash);
    EXPECT_TRUE(*cash == 123 || (*cash >= 1000 && *cash < 2000));
    EXPECT_EQ(lines[220], "0");
}

TEST(SettingsNumbers, FloatsAreWrittenInOneFixedShortestForm) {
    EXPECT_EQ(ConfigSaver::FormatFloat(2.0f), "2");
    EXPECT_EQ(ConfigSaver::FormatFloat(0.25f), "0.25");
    // Eight digits are the fewest that give back this same float; the next line checks the way
    // back exactly.
    EXPECT_EQ(ConfigSaver::FormatFloat(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(ConfigSaver::ParseFloat(ConfigSaver::FormatFloat(1.0f / 3.0f)), 1.0f / 3.0f);
    // One comma is a decimal mark, as in 2,5; more than one makes the text unreadable.
    EXPECT_FALSE(ConfigSaver::ParseFloat("1,2,3"));
    EXPECT_FALSE(ConfigSaver::ParseFloat(""));
    // Above the 32-bit limit of 2147483647: refused, not clamped or wrapped.
    EXPECT_FALSE(ConfigSaver::ParseInt("99999999999"));
}

}  // namespace

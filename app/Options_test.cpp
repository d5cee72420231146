/*
 * Checks ParseOptions from the outside: a table of command lines that must be refused, each with
 * its exact message, then single tests for defaults, stored values, range ends, help and the usage
 * text. All of them go through the Parse helper and look only at the returned ParsedOptions.
 * Because the messages are compared whole, a change to a limit or to the wording in the option
 * table must be repeated here.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list holds no program name, since ParseOptions expects only what follows it. The span merely
// borrows the vector, which lives until the call returns.
ParsedOptions Parse(const std::vector<const char*>& args) {
    return ParseOptions(std::span<const char* const>(args.data(), args.size()));
}

// One command line that must fail. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct RejectedCase {
    const char* name;
    std::vector<const char*> args;
    std::string message;  // the whole message the player reads
};

// GoogleTest finds this by argument type and uses it to describe a case. The quotes make an empty
// argument visible, as in EmptyName.
void PrintTo(const RejectedCase& c, std::ostream* os) {
    *os << c.name << ":";
    for (const char* arg : c.args) *os << " '" << arg << "'";
}

class RejectedOptionsTest : public ::testing::TestWithParam<RejectedCase> {};

// Runs once for each row of the table below. The outcome is checked as well as the text, so a
// message alone does not pass.
TEST_P(RejectedOptionsTest, NameTheOptionAndWhatItTakes) {
    ParsedOptions parsed = Parse(GetParam().args);
    EXPECT_EQ(parsed.outcome, ParsedOptions::Outcome::Error);
    EXPECT_EQ(parsed.error, GetParam().message);
}

// The rows cover each way to be refused: out of range, not a number, no value, an empty value, an
// unknown name and a value given to a flag. Limits are probed one step outside, as with 100000001
// frames or a seed of 2147483648. The lambda at the end names each test after its row instead of
// its index.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectedOptionsTest,
    ::testing::Values(
        RejectedCase{"NegativeFrames",
                     {"--frames", "-5"},
                     "--frames expects a whole number from 0 to 100000000, got '-5'"},
        RejectedCase{"FramesWrittenWithAnExponent",
                     {"--frames", "1e9"},
                     "--frames expects a whole number from 0 to 100000000, got '1e9'"},
        // Past any integer type: must not wrap around into a small count.
        RejectedCase{"FramesOfTwentyDigits",
                     {"--frames", "18446744073709551617"},
                     "--frames expects a whole number from 0 to 100000000, got '18446744073709551617'"},
        RejectedCase{"FramesJustPastTheRange",
                     {"--frames", "100000001"},
                     "--frames expects a whole number from 0 to 100000000, got '100000001'"},
        RejectedCase{
            "ZeroFixedFps", {"--fixed-fps", "0"}, "--fixed-fps expects a number from 1 to 1000, got '0'"},
        RejectedCase{"FixedFpsNotANumber",
                     {"--fixed-fps", "nan"},
                     "--fixed-fps expects a number from 1 to 1000, got 'nan'"},
        RejectedCase{"FixedFpsInfinite",
                     {"--fixed-fps", "inf"},
                     "--fixed-fps expects a number from 1 to 1000, got 'inf'"},
        RejectedCase{"FixedFpsAsAWord",
                     {"--fixed-fps", "fast"},
                     "--fixed-fps expects a number from 1 to 1000, got 'fast'"},
        RejectedCase{
            "NarrowWindow", {"--width", "10"}, "--width expects a whole number from 320 to 7680, got '10'"},
        RejectedCase{"WidthWithAUnit",
                     {"--width", "800px"},
                     "--width expects a whole number from 320 to 7680, got '800px'"},
        RejectedCase{
            "ZeroHeight", {"--height", "0"}, "--height expects a whole number from 240 to 4320, got '0'"},
        RejectedCase{"SeedPastAnInt",
                     {"--seed", "2147483648"},
                     "--seed expects a whole number from -2147483648 to 2147483647, got '2147483648'"},
        RejectedCase{"MissingValue", {"--frames"}, "--frames needs a value: --frames N"},
        RejectedCase{
            "OptionWhereAValueBelongs", {"--scene", "--headless"}, "--scene needs a value: --scene NAME"},
        RejectedCase{"EmptyName", {"--scene", ""}, "--scene needs a NAME that is not empty"},
        RejectedCase{"EmptyJoinedValue", {"--content="}, "--content needs a DIR that is not empty"},
        RejectedCase{"UnknownOption", {"--fullscreen"}, "unknown option '--fullscreen'"},
        RejectedCase{"StrayWord", {"--headless", "proving"}, "unknown option 'proving'"},
        RejectedCase{"SingleDash", {"-frames", "5"}, "unknown option '-frames'"},
        RejectedCase{"FlagWithAValue", {"--headless=yes"}, "--headless takes no value"},
        RejectedCase{
            "UnknownLanguage", {"--language", "klingon"}, "--language: unknown language code 'klingon'"},
        // The first fault is the one reported.
        RejectedCase{"FirstFaultWins",
                     {"--width", "1", "--height", "1"},
                     "--width expects a whole number from 320 to 7680, got '1'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the values a player gets without any option. A changed default in Options or EngineOptions
// shows up here, and the defaults quoted in the usage text must then change with it.
TEST(OptionsTest, NoArgumentsRunAWindowOnTheWallClock) {
    ParsedOptions parsed = Parse({});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run);
    const Options& o = parsed.options;
    EXPECT_FALSE(o.engine.headless);
    EXPECT_FALSE(o.engine.fixedStep);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.engine.windowWidth, 1280);
    EXPECT_EQ(o.engine.windowHeight, 720);
    EXPECT_TRUE(o.scene.empty());
    EXPECT_TRUE(o.engine.screenshotPath.empty());
    EXPECT_EQ(o.buildList, "build.json") << "the game's own build list";
}

TEST(OptionsTest, FrameworkOptionChoosesTheFrameworkBuildList) {
    ParsedOptions parsed = Parse({"--framework"});
    // ASSERT stops the test here, because the fields mean nothing after a refusal; the streamed
    // error then says which option was refused.
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    EXPECT_EQ(parsed.options.buildList, "framework_build.json");
    EXPECT_EQ(Parse({"--framework=yes"}).outcome, ParsedOptions::Outcome::Error) << "it takes no value";
}

// Every value differs from its default, so an option that is read but not stored, or stored in
// another's field, fails. The "-7" also shows that a single dash does not stop an argument from
// being taken as a value.
TEST(OptionsTest, EveryOptionReachesItsField) {
    ParsedOptions parsed =
        Parse({"--headless", "--frames",  "120",          "--fixed-fps",  "59.94",         "--seed",
               "-7",         "--scene",   "proving",      "--language",   "zh_CN.UTF-8",   "--data-dir",
               "/tmp/saves", "--content", "/tmp/content", "--screenshot", "/tmp/shot.png", "--width",
               "800",        "--height",  "600"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_TRUE(o.engine.headless);
    EXPECT_EQ(o.frames, 120);
    // 59.94 has no exact binary form and is narrowed from double to float, so the comparison
    // allows a tiny rounding difference. The whole rates further down are exact and use plain
    // equality.
    EXPECT_FLOAT_EQ(o.engine.simulatedFps, 59.94f);
    EXPECT_TRUE(o.engine.fixedStep);
    EXPECT_EQ(o.engine.seed, -7);
    EXPECT_EQ(o.scene, "proving");
    EXPECT_EQ(o.language, "zh_CN.UTF-8");
    EXPECT_EQ(o.dataDir, "/tmp/saves");
    EXPECT_EQ(o.engine.contentDir, "/tmp/content");
    EXPECT_EQ(o.engine.screenshotPath, "/tmp/shot.png");
    // No option sets this field directly: it is derived from --frames once all arguments are read.
    EXPECT_EQ(o.engine.screenshotFrame, 120) << "the screenshot is of the last frame";
    EXPECT_EQ(o.engine.windowWidth, 800);
    EXPECT_EQ(o.engine.windowHeight, 600);
}

// Both ends of a range belong to it. The low ends are joined with '=' and the high ends stand
// apart, so both ways of giving a value are covered.
TEST(OptionsTest, RangeEndsAndJoinedValuesAreTaken) {
    ParsedOptions low =
        Parse({"--frames=0", "--fixed-fps=1", "--width=320", "--height=240", "--seed=-2147483648"});
    ASSERT_EQ(low.outcome, ParsedOptions::Outcome::Run) << low.error;
    EXPECT_EQ(low.options.frames, 0);
    EXPECT_EQ(low.options.engine.simulatedFps, 1.0f);
    EXPECT_EQ(low.options.engine.windowWidth, 320);
    EXPECT_EQ(low.options.engine.windowHeight, 240);
    // The literal is wider than int, so the seed is widened for the comparison and its lowest
    // value is matched exactly.
    EXPECT_EQ(low.options.engine.seed, -2147483648);

    ParsedOptions high =
        Parse({"--frames", "100000000", "--fixed-fps", "1000", "--width", "7680", "--height", "4320"});
    ASSERT_EQ(high.outcome, ParsedOptions::Outcome::Run) << high.error;
    EXPECT_EQ(high.options.frames, 100000000);
    EXPECT_EQ(high.options.engine.simulatedFps, 1000.0f);
    EXPECT_EQ(high.options.engine.windowWidth, 7680);
    EXPECT_EQ(high.options.engine.windowHeight, 4320);
}

// With no frame count the run has no known last frame, so the first is saved.
TEST(OptionsTest, ScreenshotWithoutFramesIsOfTheFirstFrame) {
    ParsedOptions parsed = Parse({"--screenshot", "shot.png"});
    ASSERT_EQ(parsed.outcome, ParsedOptions::Outcome::Run);
    EXPECT_EQ(parsed.options.engine.screenshotFrame, 1);
}

TEST(OptionsTest, HelpWinsOverTheOptionsBeforeIt) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(Parse({help}).outcome, ParsedOptions::Outcome::Help);
        // "--width 1" would be an error by itself; getting Help shows that nothing after the help
        // option is examined.
        EXPECT_EQ(Parse({"--frames", "5", help, "--width", "1"}).outcome, ParsedOptions::Outcome::Help);
    }
}

// Searches for fragments rather than comparing the whole text, so help wording and spacing may
// change freely. The streamed fragment names the one that is missing.
TEST(OptionsTest, UsageGivesEveryOptionWithItsRange) {
    const std::string usage = OptionsUsage();
    for (const char* line : {"--headless", "--frames N", "--fixed-fps F", "--seed S", "--scene NAME",
                             "--framework", "--language CODE", "--data-dir DIR", "--content DIR",
                             "--screenshot PATH", "--width W", "--height H", "--help"})
        EXPECT_NE(usage.find(line), std::string::npos) << line;
    for (const char* range :
         {"from 0 to 100000000", "from 1 to 1000", "from 320 to 7680", "from 240 to 4320"})
        EXPECT_NE(usage.find(range), std::string::npos) << range;
}

}  // namespace

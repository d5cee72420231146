/*
 * Checks how scenes, build lists and assets behave when their files or names are bad. Each test
 * writes JSON into a temporary content folder, loads a scene through SceneManager or SceneLoader,
 * then looks for objects by name and counts what LogCapture recorded. A capture counts from its
 * own creation, so tests create it after the set-up whose messages don't matter. LoadSceneNow
 * answers at once, while LoadScene takes effect only in the following engine Step. Signpost, at
 * the end, gives the scene files a component with a reference field to fill.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

namespace fs = std::filesystem;

namespace {

// A content folder of its own per test, with scene files written into it.
class SceneFiles : public ::testing::Test {
  protected:
    // The folder is named after the running test. A parameterised test has a slash in its name, so
    // its folder is nested and create_directories has to make the parents too.
    SceneFiles()
        : dir_(fs::temp_directory_path() /
               ("deadcity-scenes-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        // Clears what an aborted run may have left, so old scene files can't affect the result.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        Write("build.json", R"({"scenes": ["town"]})");
        Write("scenes/town.json", R"({"objects": [{"name": "Townhall"}]})");
        engine_ = std::make_unique<Engine>(EngineOptions{.contentDir = dir_.string()});
    }
    ~SceneFiles() override {
        // The engine goes first, while its content folder still exists.
        engine_.reset();
        fs::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line loads it. Writing to an existing file replaces its content, which the
    // build list test relies on.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }

    // Declared before engine_, so the path is set by the time the constructor body builds the
    // engine from it.
    fs::path dir_;
    std::unique_ptr<Engine> engine_;
};

// One bad file: name becomes the test's suffix, text is the whole file and problem is a part of
// the error it must cause.
struct UnreadableCase {
    const char* name;
    const char* text;
    const char* problem;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) {
    return out << c.name;
}

class UnreadableScene : public SceneFiles, public ::testing::WithParamInterface<UnreadableCase> {};

// Two kinds of failure: text that does not parse, and valid JSON whose top level is not an object.
// For the second kind the message must also say what was found instead.
const UnreadableCase kUnreadable[] = {
    // a syntax error
    {"SyntaxError", R"({"objects": [{"name": "Rubble",}]})", "not valid JSON"},
    // cut off half way
    {"Truncated", R"({"objects": [{"name": "Rub)", "not valid JSON"},
    // nothing at all
    {"Empty", "", "not valid JSON"},
    // top levels that are not an object
    {"TopLevelList", "[]", "must hold a JSON object, not an empty list"},
    {"TopLevelNull", "null", "must hold a JSON object, not null"},
    {"TopLevelNumber", "42", "must hold a JSON object, not 42"},
};

// The deferred route: LoadScene returns nothing, so the refusal shows only after the Step, in the
// log and in what is still loaded. The file must be rejected before the old scene is torn down, or
// Townhall would be gone.
TEST_P(UnreadableScene, IsRefusedWithOneErrorAndTheCurrentSceneStays) {
    Write("scenes/broken.json", GetParam().text);
    ASSERT_TRUE(SceneManager::LoadSceneNow("town"));
    ASSERT_NE(GameObject::Find("Townhall"), nullptr);
    LogCapture capture;
    SceneManager::LoadScene("broken");
    engine_->Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "town");
    EXPECT_NE(GameObject::Find("Townhall"), nullptr) << "the current scene is not finished";
    ASSERT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "broken.json: "));
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, GetParam().problem)) << capture.messages()[0].text;
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "the current scene stays"));
}

// The immediate route reports the refusal through its return value as well as the log.
TEST_P(UnreadableScene, IsNotLoadedAtStartUp) {
    Write("scenes/broken.json", GetParam().text);
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadSceneNow("broken")) << "the program stops instead of running nothing";
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u);
}

// The loader takes a full path instead of a scene name, so this reaches the same checks without
// SceneManager.
TEST_P(UnreadableScene, IsRefusedByTheFileLoaderToo) {
    Write("scenes/broken.json", GetParam().text);
    LogCapture capture;
    EXPECT_FALSE(SceneLoader::LoadSceneFile((dir_ / "scenes/broken.json").string()));
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableScene, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                             return info.param.name;
                         });

// In the third line, four spaces put the opening brace at column 5, the name key at 6 to 11, the
// value at 14 to 21 and the comma at 22. The brace that can't follow a comma is therefore at
// column 23.
TEST_F(SceneFiles, SyntaxErrorGivesLineAndColumn) {
    Write("scenes/broken.json", "{\n  \"objects\": [\n    {\"name\": \"Rubble\",}\n  ]\n}");
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadSceneNow("broken"));
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "line 3, column 23")) << capture.messages().at(0).text;
}

// Bad settings cost only the settings: the error is logged, but the load succeeds and the objects
// are created.
TEST_F(SceneFiles, SettingsThatAreNotAnObjectAreOneErrorAndTheSceneStillLoads) {
    Write("scenes/odd.json", R"({"settings": [1, 2], "objects": [{"name": "Lamp"}]})");
    LogCapture capture;
    EXPECT_TRUE(SceneManager::LoadSceneNow("odd"));
    EXPECT_NE(GameObject::Find("Lamp"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "odd.json: settings: expected an object"));
}

class PathLikeName : public SceneFiles, public ::testing::WithParamInterface<const char*> {};

// Three calls must give exactly three errors, one each. The asynchronous operation is already done
// before any frame runs, so a caller waiting on a refused name does not wait forever. The Step
// then gives a wrongly accepted request its chance to load, without which the search for Reached
// would prove little.
TEST_P(PathLikeName, IsRefusedByEveryWayOfLoading) {
    // A scene file that the path would reach if names were paths.
    Write("scenes/inner.json", R"({"objects": [{"name": "Reached"}]})");
    fs::create_directories(dir_ / "scenes/sub");
    Write("scenes/sub/inner.json", R"({"objects": [{"name": "Reached"}]})");
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadSceneNow(GetParam()));
    SceneManager::LoadScene(GetParam());
    auto op = SceneManager::LoadSceneAsync(GetParam());
    EXPECT_TRUE(op->isDone);
    engine_->Step(1);
    EXPECT_EQ(GameObject::Find("Reached"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 3u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "refused"));
}

INSTANTIATE_TEST_SUITE_P(Table, PathLikeName,
                         ::testing::Values("../build", "sub/inner", "sub\\inner", "inner.json", ".", "..", "",
                                           "../scenes/inner"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so other characters become their code: "../build" gives
                             // "Name_46_46_47build". The prefix keeps the empty string from giving
                             // an empty name.
                             std::string name = "Name";
                             for (char c : std::string(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c))
                                             ? std::string(1, c)
                                             : "_" + std::to_string(int(c));
                             return name;
                         });

// Bad entries keep their place, so the second town stays at index 3 and the count at 4. Dropping
// them would shift every later build index. The number 7 and the path-like name give the two
// errors.
TEST_F(SceneFiles, BuildListKeepsIndicesOfBadEntries) {
    Write("build.json", R"({"scenes": ["town", 7, "../build", "town"]})");
    LogCapture capture;
    ASSERT_TRUE(SceneManager::LoadBuildSettings((dir_ / "build.json").string()));
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 4);
    EXPECT_EQ(SceneManager::SceneNameAt(3), "town");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "build.json: scene 2"));
}

// Four mentions of the missing asset, three as prefabs and one in a component field, share one
// warning.
TEST_F(SceneFiles, MissingAssetIsOneWarningHoweverManyObjectsNameIt) {
    Write("scenes/street.json", R"({"objects": [
        {"prefab": "Lamppost", "name": "Lamp 1"}, {"prefab": "Lamppost", "name": "Lamp 2"},
        {"prefab": "Lamppost", "name": "Lamp 3"},
        {"name": "Sign", "components": [{"type": "Signpost", "fields": {"points": "Lamppost"}}]}]})");
    LogCapture capture;
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, "'Lamppost'"));
    EXPECT_NE(GameObject::Find("Lamp 3"), nullptr) << "an empty object stands in";
}

// Both routes to an asset, the component field and the prefab key, try the same climbing name. The
// prefabs folder must exist, or the path could fail to resolve for that reason alone.
TEST_F(SceneFiles, AssetNamesThatClimbOutOfTheContentFolderAreNotRead) {
    // prefabs/../secret.json would be this file if asset names were paths.
    fs::create_directories(dir_ / "prefabs");
    Write("secret.json", R"({"root": {"name": "Climbed"}})");
    Write(
        "scenes/street.json",
        R"({"objects": [{"name": "Sign", "components": [{"type": "Signpost", "fields": {"points": "../secret"}}]},
                          {"prefab": "../secret"}]})");
    LogCapture capture;
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    EXPECT_EQ(GameObject::Find("Climbed"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, "not an asset name"));
}

// The long name is tried as a scene, then as a prefab and a field. The scene gives the error, and
// the two asset uses share the warning.
TEST_F(SceneFiles, OverlongNamesAreRefusedNotThrownOver) {
    // Past the system's limit on a file name, looking for the file itself fails.
    std::string longName(300, 'x');
    Write("scenes/street.json",
          R"({"objects": [{"prefab": ")" + longName +
              R"("}, {"name": "Sign", "components": [{"type": "Signpost", "fields": {"points": ")" +
              longName + R"("}}]}]})");
    LogCapture capture;
    EXPECT_FALSE(SceneManager::LoadSceneNow(longName));
    ASSERT_TRUE(SceneManager::LoadSceneNow("street"));
    EXPECT_NE(GameObject::Find("Sign"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u) << "the scene name";
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u) << "the asset name";
}

// The nested Mirror is reported, but the outer one is still created and the scene counts as
// loaded.
TEST_F(SceneFiles, PrefabThatContainsItselfIsAnErrorNotAnEndlessLoad) {
    fs::create_directories(dir_ / "prefabs");
    Write("prefabs/Mirror.json", R"({"root": {"name": "Mirror", "children": [{"prefab": "Mirror"}]}})");
    Write("scenes/hall.json", R"({"objects": [{"prefab": "Mirror"}]})");
    LogCapture capture;
    ASSERT_TRUE(SceneManager::LoadSceneNow("hall"));
    EXPECT_NE(GameObject::Find("Mirror"), nullptr);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "contains itself"));
}

}  // namespace

namespace {
// The tests refer to this type only by its name in JSON, so it can be defined after them.
class Signpost : public Behaviour {
  public:
    Ref<GameObject> points;
};
}  // namespace

// Ties the JSON type "Signpost" and its "points" field to the class, so the loader can create and
// fill it.
REGISTER_COMPONENT(Signpost, Behaviour) {
    FIELDS(points);
}

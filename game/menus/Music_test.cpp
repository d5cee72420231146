/*
 * Tests that the kept components hold on to their first object across scene reloads, and that the
 * rating link opens the address found in the settings file. One test body serves the three kept
 * types: each case supplies a type name for the scene file and a function giving that type's
 * static reference. The link tests swap the browser for a recording function, so no real page
 * opens. Both fixtures clear the static references they use, since these outlive a single test.
 */
#include "game/menus/Music.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "game/menus/AdvertisingInitializer.h"
#include "game/menus/MenuTestScenes.h"
#include "game/menus/appquit.h"

// Records what a menu finds under a name when it starts, as the menus and the loading scene do.
class NameFinder : public Behaviour {
  public:
    std::string lookFor;
    Ref<GameObject> found;
    void Start() override { found = GameObject::Find(lookFor); }
};
// Registering lookFor lets the scene file set it before Start reads it; found is only a result and
// stays out.
REGISTER_COMPONENT(NameFinder, Behaviour) {
    FIELDS(lookFor);
}

namespace {

struct KeptAliveCase {
    const char* type;
    // Returns a reference, not a copy, so the fixture can clear the static itself.
    std::function<Ref<GameObject>&()> slot;
};

// googletest calls this to print a case; without it a failure would show raw bytes.
void PrintTo(const KeptAliveCase& c, std::ostream* os) {
    *os << c.type;
}

class KeptAlive : public MenuTestScenes, public ::testing::WithParamInterface<KeptAliveCase> {
  protected:
    void SetUp() override {
        GetParam().slot() = nullptr;
        const std::string type = GetParam().type;
        Write("build.json", R"({"scenes": ["menu", "level"]})");
        // The case's type name is spliced between raw strings. The finder looks in Start, after
        // the reloaded keeper has had its Awake.
        Write("scenes/menu.json", R"({"objects": [
            {"name": "keeper", "components": [{"type": ")" +
                                      type + R"("}, {"type": "AudioSource"}]},
            {"name": "Finder", "components": [{"type": "NameFinder", "fields": {"lookFor": "keeper"}}]}]})");
        PlainScene("level");
        StartEngine();
    }
    void TearDown() override { GetParam().slot() = nullptr; }
    NameFinder* Finder() { return GameObject::Find("Finder")->GetComponent<NameFinder>(); }
};

// The menu is loaded, left and loaded again twice: one object stays, the first, and every start
// after a reload finds that one by name, never the copy that is destroyed as it is created.
TEST_P(KeptAlive, ASecondCopyIsDestroyedAtCreationAndNeverFound) {
    Load("menu");
    GameObject* first = GetParam().slot().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Finder()->found.get(), first);
    for (int visit = 0; visit < 2; ++visit) {
        Load("level");
        EXPECT_EQ(GameObject::Find("keeper"), first);
        Load("menu");
        EXPECT_EQ(Finder()->found.get(), first);
        EXPECT_EQ(GetParam().slot().get(), first);
        // A frame passes before the count so that a copy marked for destruction is gone from the
        // list.
        engine_->Step(1);
        int keepers = 0;
        for (GameObject* go : AllGameObjects())
            if (go && go->name() == "keeper") ++keepers;
        EXPECT_EQ(keepers, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, KeptAlive,
    ::testing::Values(KeptAliveCase{"Music", []() -> Ref<GameObject>& { return Music::music; }},
                      KeptAliveCase{"appquit", []() -> Ref<GameObject>& { return appquit::appquitonpause; }},
                      KeptAliveCase{"AdvertisingInitializer",
                                    []() -> Ref<GameObject>& { return AdvertisingInitializer::initgoo; }}),
    [](const auto& info) { return std::string(info.param.type); });

// The store link goes to the address of the settings file, through the system browser; a broken
// settings file opens nothing and says why.
class MusicLinks : public MenuTestScenes {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "settings");
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The opener captures this fixture, so it has to be removed before the fixture goes.
    void TearDown() override {
        Application::SetUrlOpener({});
        Music::music = nullptr;
    }
    // The engine starts here rather than in SetUp because each test writes its settings file
    // first.
    void Rate() {
        StartEngine();
        GameObject::Create("music")->AddComponent<Music>()->Rate();
    }
    std::vector<std::string> opened;
};

TEST_F(MusicLinks, RateOpensTheStorePageOfTheSettings) {
    Write("settings/menulinks.json",
          R"({"store": "https://example.org/store", "privacy": "https://example.org/p",
                                         "maker": "https://example.org/", "advertisingId": "id"})");
    Rate();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store"});
}

TEST_F(MusicLinks, ABrokenSettingsFileOpensNothingWithAWarning) {
    Write("settings/menulinks.json", R"({"store": )");
    LogCapture capture;
    Rate();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, "menulinks.json: not a JSON object"));
}

// The JSON is valid and the scheme is file, so the refusal rests on the address, not on parsing.
TEST_F(MusicLinks, AnAddressThatIsNotAWebPageIsRefused) {
    Write("settings/menulinks.json", R"({"store": "file:///etc/passwd"})");
    LogCapture capture;
    Rate();
    EXPECT_TRUE(opened.empty());
}

}  // namespace

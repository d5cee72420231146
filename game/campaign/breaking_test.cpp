/*
 * Drives the component through an engine that steps 50 frames a second, with scenes built in code.
 * TitleScreen makes the title and registers marker scenes of one object each, so a test can press
 * a button method, step a frame and read the active scene's name. StoreLinkButtons adds a settings
 * folder and a recorder in place of the browser, and Intro swaps in a scene that plays the story.
 * Language, data folder and URL opener are process-wide settings, so the fixtures clear them or
 * put them back in TearDown.
 */
#include "game/campaign/breaking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Cursor.h"
#include "engine/services/LogCapture.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 50.0f;

int Frames(float seconds) {
    // Rounds to the nearest frame: 77.8 s becomes 3890 even if the float division ends a little
    // below.
    return static_cast<int>(seconds / kFrame + 0.5f);
}

// The title scene as code: the component with its buttons and labels, and marker scenes for the two
// places the title leads to.
class TitleScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        Application::SetSystemLanguage(SystemLanguage::English);
        SceneManager::RegisterScene("intro", [] { GameObject::Create("IntroMark"); });
        SceneManager::RegisterScene("sandbox", [] { GameObject::Create("CityMark"); });
    }
    void TearDown() override { Application::ClearLanguageOverride(); }

    static Text* NewText(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }

    breaking* Title() {
        GameObject* object = GameObject::Create("menuinit");
        // Built inactive and switched on last, so that Start, run by the end of the one step
        // below, finds the fields already set.
        object->SetActive(false);
        auto* title = object->AddComponent<breaking>();
        // Without this flag Start would begin the story and load the city in the end.
        title->menuinit = true;
        title->playbutton = GameObject::Create("play");
        title->resetbutton = GameObject::Create("reset");
        title->loadingtext = GameObject::Create("loading");
        title->loadingtext->SetActive(false);
        title->loadingtexttext = title->loadingtext->AddComponent<Text>();
        title->rules = GameObject::Create("rules");
        title->rules->SetActive(false);
        title->norules = GameObject::Create("norules");
        title->play1 = NewText("play1");
        title->resettext = NewText("resettext");
        title->rate = NewText("rate");
        title->more = NewText("more");
        title->playtext = NewText("playtext");
        object->SetActive(true);
        engine.Step(1);
        return title;
    }

    std::string ActiveScene() const { return SceneManager::GetActiveScene().name; }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

struct LabelCase {
    SystemLanguage language;
    const char* play;
    const char* reset;
    const char* rate;
    const char* more;
};

// GoogleTest finds this overload by argument lookup and prints the language, not raw bytes, when a
// case fails.
void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << Application::LanguageName(c.language);
}

class TitleLabels : public TitleScreen, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TitleLabels, AreWrittenInTheSystemLanguage) {
    const LabelCase& c = GetParam();
    // Set before the title is built: Start writes the labels once and a later change would not
    // reach them.
    Application::SetSystemLanguage(c.language);
    breaking* title = Title();
    EXPECT_EQ(title->play1->text, c.play);
    EXPECT_EQ(title->resettext->text, c.reset);
    EXPECT_EQ(title->rate->text, c.rate);
    EXPECT_EQ(title->more->text, c.more);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TitleLabels,
    ::testing::Values(
        LabelCase{SystemLanguage::English, "play", "reset missions", "rate game", "more games"},
        LabelCase{SystemLanguage::French, "jouer", "r\u00e9initialiser les missions", "jeu de taux",
                  "plus de jeux"},
        LabelCase{SystemLanguage::Italian, "giocare", "resettare le missioni", "tasso di gioco",
                  "pi\u00f9 giochi"},
        LabelCase{SystemLanguage::German, "abspielen", "Missionen zur\u00fccksetzen", "Spiel bewerten",
                  "mehr Spiele"},
        LabelCase{SystemLanguage::Spanish, "jugar", "reiniciar misiones", "puntuar juego", "m\u00e1s juegos"},
        LabelCase{SystemLanguage::Portuguese, "jogar", "redefinir miss\u00f5es", "taxa de jogo",
                  "mais jogos"},
        LabelCase{SystemLanguage::Russian,
                  "\u043d\u0430\u0447\u0430\u0442\u044c \u0438\u0433\u0440\u0430\u0442\u044c",
                  "\u043f\u0435\u0440\u0435\u0437\u0430\u043f\u0443\u0441\u0442\u0438\u0442\u044c "
                  "\u043c\u0438\u0441\u0441\u0438\u0438",
                  "\u043e\u0446\u0435\u043d\u0438\u0442\u044c \u0438\u0433\u0440\u0443",
                  "\u0431\u043e\u043b\u044c\u0448\u0435 \u0438\u0433\u0440"},
        LabelCase{SystemLanguage::ChineseSimplified, "\u73a9", "\u91cd\u7f6e\u4efb\u52a1",
                  "\u8bc4\u5206\u6e38\u620f", "\u66f4\u591a\u6e38\u620f"},
        // Any other language reads English.
        LabelCase{SystemLanguage::Japanese, "play", "reset missions", "rate game", "more games"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
        return std::string(Application::LanguageName(info.param.language));
    });

struct CampaignCase {
    const char* name;
    int mission;      // stored "Mission"; negative: the key is missing
    int realmission;  // stored "realmission"; negative: the key is missing
    SystemLanguage language;
    const char* line;
    const char* playLoads;
};

void PrintTo(const CampaignCase& c, std::ostream* os) {
    *os << c.name;
}

class CampaignLine : public TitleScreen, public ::testing::WithParamInterface<CampaignCase> {};

TEST_P(CampaignLine, ShowsTheRunningMissionAndPlayGoesStraightToTheCityOnlyThen) {
    const CampaignCase& c = GetParam();
    // A negative number leaves the key out; 0 is written as a real value, so a missing key and a
    // stored 0 are separate cases.
    if (c.mission >= 0) KeyValueStore::SetInt(StoreKeys::kMission, c.mission);
    if (c.realmission >= 0) KeyValueStore::SetInt(StoreKeys::kRealMission, c.realmission);
    Application::SetSystemLanguage(c.language);
    breaking* title = Title();
    EXPECT_EQ(title->playtext->text, c.line);
    title->playgame();
    EXPECT_FALSE(title->resetbutton->activeSelf());
    EXPECT_TRUE(title->loadingtext->activeSelf());
    engine.Step(1);
    EXPECT_EQ(ActiveScene(), c.playLoads);
}

// RunningMission stores 3 and 7 and expects "mission 7", which shows that the number comes from
// the second key. FreshStore writes neither key.
INSTANTIATE_TEST_SUITE_P(
    Title, CampaignLine,
    ::testing::Values(
        CampaignCase{"FreshStore", -1, -1, SystemLanguage::English, "new game", "intro"},
        CampaignCase{"RunningMission", 3, 7, SystemLanguage::English, "mission 7", "sandbox"},
        CampaignCase{"ItalianRunningMission", 1, 12, SystemLanguage::Italian, "missione 12", "sandbox"},
        CampaignCase{"GermanRunningMission", 2, 2, SystemLanguage::German, "mission 2", "sandbox"},
        // Both keys must be set: either one alone is not a campaign.
        CampaignCase{"TypeWithoutNumber", 2, 0, SystemLanguage::English, "new game", "intro"},
        CampaignCase{"NumberWithoutType", 0, 12, SystemLanguage::English, "new game", "intro"},
        CampaignCase{"FrenchFreshStore", -1, -1, SystemLanguage::French, "nouveau jeu", "intro"}),
    [](const ::testing::TestParamInfo<CampaignCase>& info) { return std::string(info.param.name); });

TEST_F(TitleScreen, LoadingNoticeIsInTheSystemLanguage) {
    Application::SetSystemLanguage(SystemLanguage::Portuguese);
    breaking* title = Title();
    title->playgame();
    EXPECT_EQ(title->loadingtexttext->text, "carregando");
}

TEST_F(TitleScreen, ResetStartsTheProgressOverAndKeepsTheInventory) {
    const std::pair<std::string_view, int> kept[] = {
        {StoreKeys::kMoney, 48210},   {StoreKeys::kShotgunAmmo, 31}, {StoreKeys::kFirstAid, 3},
        {StoreKeys::kHummerCar, 1},   {StoreKeys::kSportCar, 1},     {StoreKeys::kPosForMission2, 4},
        {StoreKeys::kGrenadeAmmo, 9},
    };
    for (const auto& [key, value] : kept) KeyValueStore::SetInt(key, value);
    // None of these starts at the value a reset writes: the intro flag goes from 1 to 0, the
    // others from 4, 39, 7, 6 and 39 to 1.
    const std::pair<std::string_view, int> progress[] = {
        {StoreKeys::kIntroSeen, 1}, {StoreKeys::kMission, 4},  {StoreKeys::kRealMission, 39},
        {StoreKeys::kOutbreak, 7},  {StoreKeys::kExtraNpc, 6}, {StoreKeys::kInfested, 39},
    };
    for (const auto& [key, value] : progress) KeyValueStore::SetInt(key, value);
    breaking* title = Title();
    title->resetgame();
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kIntroSeen), 0);
    for (const auto& [key, value] : progress) {
        if (key != StoreKeys::kIntroSeen) {
            EXPECT_EQ(KeyValueStore::GetInt(key), 1) << key;
        }
    }
    for (const auto& [key, value] : kept) EXPECT_EQ(KeyValueStore::GetInt(key), value) << key;
    EXPECT_FALSE(title->playbutton->activeSelf());
    EXPECT_TRUE(title->loadingtext->activeSelf());
    // Both mission keys hold 1 by now, which would send playgame to the city; reset goes to the
    // intro all the same.
    engine.Step(1);
    EXPECT_EQ(ActiveScene(), "intro");
}

TEST_F(TitleScreen, RulesPanelOpensAndCloses) {
    breaking* title = Title();
    title->openrules();
    EXPECT_TRUE(title->rules->activeSelf());
    EXPECT_FALSE(title->norules->activeSelf());
    title->closerules();
    EXPECT_FALSE(title->rules->activeSelf());
    EXPECT_TRUE(title->norules->activeSelf());
}

TEST_F(TitleScreen, StartKeepsTheScreenAwakeAndFormatsNumbersTheSpanishWay) {
    // Different values first, so that the checks pass only if Start writes its own; under en-US
    // the number would read "5,500".
    Screen::SetSleepTimeout(30);
    Culture::SetCurrent("en-US");
    Title();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Culture::Format(5500, "n0"), "5.500");
}

TEST_F(TitleScreen, GivesBackThePointerThatTheCityLocked) {
    Cursor::SetLockState(CursorLockMode::Locked);
    Cursor::SetVisible(false);
    Title();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible());
}

// The store links come from a settings file in a content folder of the test's own.
class StoreLinkButtons : public TitleScreen {
  protected:
    void SetUp() override {
        TitleScreen::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("deadcity_links_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        previousData_ = Application::dataPath();
        Application::SetDataPath(folder_.string());
        // Records addresses in place of a browser. The lambda holds `this`, so TearDown has to
        // take it out before the fixture is destroyed.
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        Application::SetUrlOpener({});
        Application::SetDataPath(previousData_);
        fs::remove_all(folder_);
        TitleScreen::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // button reads it.
    void WriteLinks(const std::string& json) const { std::ofstream(folder_ / "links.json") << json; }

    std::vector<std::string> opened;

  private:
    fs::path folder_;
    std::string previousData_;
};

TEST_F(StoreLinkButtons, RateAndMoreOpenTheAddressesFromTheSettings) {
    WriteLinks(R"({"rate": "https://store.example/rate", "more": "http://store.example/more"})");
    breaking* title = Title();
    title->Rate();
    title->More();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/rate", "http://store.example/more"}));
}

struct BadLinkCase {
    const char* name;
    const char* json;  // nullptr: no settings file at all
    const char* warning;
};

void PrintTo(const BadLinkCase& c, std::ostream* os) {
    *os << c.name;
}

class BadStoreLink : public StoreLinkButtons, public ::testing::WithParamInterface<BadLinkCase> {};

TEST_P(BadStoreLink, OpensNothingAndSaysWhy) {
    const BadLinkCase& c = GetParam();
    if (c.json) WriteLinks(c.json);
    breaking* title = Title();
    LogCapture capture;
    title->Rate();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, c.warning));
}

// The warning tells at which stage each case stops: "cannot read" when there is no file, "no text
// entry" for broken JSON, an absent name or the number 12, and "refused" for a text that Address
// returns but OpenURL turns down for its scheme. ScriptAddress needs the json delimiter because
// its address ends in a bracket and a quote, which would close a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Title, BadStoreLink,
    ::testing::Values(BadLinkCase{"NoFile", nullptr, "cannot read"},
                      BadLinkCase{"BrokenFile", "{\"rate\": ", "no text entry \"rate\""},
                      BadLinkCase{"MissingEntry", R"({"more": "https://store.example/more"})",
                                  "no text entry \"rate\""},
                      BadLinkCase{"NotText", R"({"rate": 12})", "no text entry \"rate\""},
                      BadLinkCase{"ScriptAddress", R"json({"rate": "javascript:alert(1)"})json", "refused"},
                      BadLinkCase{"LocalFile", R"({"rate": "file:///etc/passwd"})", "refused"}),
    [](const ::testing::TestParamInfo<BadLinkCase>& info) { return std::string(info.param.name); });

// The intro scene as code: the story panel, the logos, the news frame and its three shots.
class Intro : public TitleScreen {
  protected:
    void SetUp() override {
        TitleScreen::SetUp();
        // Replaces the marker scene of the same name, so loading "intro" now builds the playing
        // sequence.
        SceneManager::RegisterScene("intro", [this] { Build(); });
        ASSERT_TRUE(SceneManager::LoadSceneNow("intro"));
        // By the end of this step Start has run and begun the story; elapsed_ counts from after
        // it, so the story may be a frame ahead of the test's clock.
        engine.Step(1);
    }

    void Build() {
        GameObject* object = GameObject::Create("News");
        object->SetActive(false);
        // menuinit stays false, which is what makes Start play the story. policestar and game stay
        // unset, and the news report goes on without their sound and pictures.
        news = object->AddComponent<breaking>();
        news->intro = GameObject::Create("intro");
        news->introtext = news->intro->AddComponent<Text>();
        news->logo = GameObject::Create("logo");
        news->logo->SetActive(false);
        news->logo2 = GameObject::Create("logo2");
        news->logo2->SetActive(false);
        news->breakingtext = NewText("breakingtext");
        for (Ref<GameObject>* camera : {&news->camera1, &news->camera2, &news->camera3}) {
            *camera = GameObject::Create("camera");
            (*camera)->SetActive(false);
        }
        object->SetActive(true);
    }

    void StepTo(float seconds) {
        // Takes a moment on the test's clock, not a length: from 4 to 12 it steps 8 seconds, 400
        // frames. Calls must come in rising order.
        engine.Step(Frames(seconds - elapsed_));
        elapsed_ = seconds;
    }

    // The one camera shown (1 to 3), 0 for none, -1 for more than one.
    int ShownCamera() const {
        const GameObject* cameras[] = {news->camera1.get(), news->camera2.get(), news->camera3.get()};
        int shown = 0;
        // A second active camera turns the result to -1, and as that is not 0 a third keeps it
        // there.
        for (int i = 0; i < 3; ++i)
            if (cameras[i]->activeSelf()) shown = shown == 0 ? i + 1 : -1;
        return shown;
    }

    breaking* news = nullptr;

  private:
    float elapsed_ = 0.0f;
};

TEST_F(Intro, LoadsTheCityAfterSeventyEightSecondsAndNotBefore) {
    // The loading notice runs from 77 to 78 seconds, so 77.8 falls inside it and 78.2 just past
    // the change; the margins absorb a frame of rounding.
    StepTo(77.8f);
    EXPECT_EQ(ActiveScene(), "intro");
    EXPECT_EQ(news->breakingtext->text, "loading");
    StepTo(78.2f);
    EXPECT_EQ(ActiveScene(), "sandbox");
}

TEST_F(Intro, PlaysTheStoryPanelsThenTheNewsShots) {
    struct Moment {
        float at;
        const char* introText;
        bool logo2;
        bool logo;
        int camera;  // 0: none yet
        const char* ticker;
    };
    // Panels change every 8 seconds, so 4, 12, 20 and 28 are their middles; 34 lies in the
    // 5-second opening after 32, and 40, 50, 60 and 70 each fall 3 seconds into a 10-second shot.
    // At 34 the last story text is still in its label, though the object is hidden.
    const Moment moments[] = {
        {4.0f, "-the order-\ncontrol the city", false, false, 0, ""},
        {12.0f, "they want citizens\nturn into zombies", false, false, 0, ""},
        {20.0f, "you are\n-the sons of anarchy-", true, false, 0, ""},
        {28.0f, "fight against\n-the order-", false, true, 0, ""},
        {34.0f, "fight against\n-the order-", false, false, 0, "breaking news"},
        {40.0f, nullptr, false, false, 3, "the hacker-terrorist called -the doctor- attack the city"},
        {50.0f, nullptr, false, false, 1, "the police track the criminal"},
        {60.0f, nullptr, false, false, 2, "the order have discovered a new tetanus immunization"},
        {70.0f, nullptr, false, false, 3, "and we think -the doctor- wants to destroy it"},
    };
    for (const Moment& m : moments) {
        StepTo(m.at);
        SCOPED_TRACE(m.at);
        if (m.introText) {
            EXPECT_EQ(news->introtext->text, m.introText);
        }
        // 32 is four panels of 8 seconds, where StartNewsReport hides the story.
        EXPECT_EQ(news->intro->activeSelf(), m.at < 32.0f);
        EXPECT_EQ(news->logo2->activeSelf(), m.logo2);
        EXPECT_EQ(news->logo->activeSelf(), m.logo);
        EXPECT_EQ(ShownCamera(), m.camera);
        EXPECT_EQ(news->breakingtext->text, m.ticker);
    }
}

TEST_F(Intro, GameTimeDrivesItSoAFrozenGameHoldsTheCityBack) {
    // The story is already in its first panel when time stops. The 90 seconds are stepped as
    // frames, 4500 of them, well past the 78 seconds the city would take.
    Time::SetTimeScale(0.0f);
    StepTo(90.0f);
    EXPECT_EQ(ActiveScene(), "intro");
    // Set back here, since the scale is global and this fixture's TearDown does not touch it.
    Time::SetTimeScale(1.0f);
}

}  // namespace

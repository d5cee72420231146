/*
 * Turns button presses of the front end into stored keys and scene changes. A ten-level map is
 * picked first, which stores "Map" and opens its level list; picking a level then stores "Level"
 * and loads "Loading", where the Loading component chooses the scene. Assault maps and the
 * random-map modes skip the list. Keys are written before the scene change, since the next scene
 * takes its choice from the store. Start clears the mode flags these paths set, so no path has to
 * clear those of another.
 */
#include "game/menus/Menu.h"

#include <array>
#include <initializer_list>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/Music.h"

REGISTER_COMPONENT(Menu, Behaviour) {
    FIELDS(Map, Level, LevelUnlocked, Weapon, Weapon2, Gold, EasyZombie, EasyRobot, EasyGranny, Grannyinit,
           housefirstanim, rateobj, musicobj);
    METHODS(House, Office, Supermarket, PizzaHouse, aMuseum, aUrbancity, aBunker, aCementery, aSpace, Level01,
            Level02, Level03, Level04, Level05, Level06, Level07, Level08, Level09, Level10, Level11, Level12,
            Level13, Level14, Level15, Level16, Level17, Level18, Level19, Level20, Level21, Level22, Level23,
            Level24, Level25, Level26, Level27, Level28, Level29, Level30, Level31, Level32, Level33, Level34,
            Level35, Level36, Level37, Level38, Level39, Level40, Level41, Level42, Level43, Level44, Level45,
            Level46, Level47, Level48, Level49, Level50, Level51, Level52, Level53, Level54, Level55, Level56,
            Level57, Level58, Level59, Level60, NonStop, aSurvivalMode, EasyMode, aRobotMode, aGrannyMode,
            aAlienMode, aMenuNormal, aMenuAssault, BackMap, BackMain, BackLevels, Menu1, aRatenormal,
            aRatetouch, anorate, ShowRewardedAdGold);
}

namespace {

namespace Keys = StoreKeys;

constexpr std::string_view kNormalMenuScene = "Menu";
constexpr std::string_view kAssaultMenuScene = "Menu2";
constexpr std::string_view kLoadingScene = "Loading";
constexpr std::string_view kMainScene = "Main";
constexpr std::string_view kSelectScene = "Menuselect";
// Indexed by the stored "Map" value, so map 1 opens "Level2". The size also bounds the random draw
// in StartRandomMapMode.
constexpr std::array<std::string_view, 6> kLevelLists = {"Levels", "Level2", "Level3",
                                                         "Level4", "Level5", "Level6"};
constexpr int kLevelsPerMap = 10;
// Follows on from the ten-level maps 0 to 5; the assault maps are 6, 7 and 8, the same rows as in
// Loading's table.
constexpr int kFirstAssaultMap = 6;
// The rate prompt comes back after this many menu starts, until the player rates.
constexpr int kRatePromptEvery = 15;
constexpr std::string_view kGoldVideoPlacement = "video";
// The game's page in the store, opened by the rate buttons.
constexpr std::string_view kStorePage = "https://deadcity.example/store";
constexpr std::string_view kMusicObjectName = "music";

// Keys cleared each time a menu scene starts: no mode or level outcome survives a return to the menus.
constexpr std::array kClearedAtMenuStart = {
    Keys::kEndLevel, Keys::kFreeMode, Keys::kNonStopMode, Keys::kSurvivalMode, Keys::kGrannyNumber,
    Keys::kEasy1,    Keys::kRobot1,   Keys::kGranny1,     Keys::kAlien1,       Keys::kAssault};
// Keys cleared on entering the assault menu: its enemy selections start from nothing.
constexpr std::array kClearedForAssault = {
    Keys::kEasy1,       Keys::kRobot1,       Keys::kGranny1,     Keys::kAlien1,   Keys::kRobot,
    Keys::kEasy,        Keys::kGranny,       Keys::kAlien,       Keys::kEndLevel, Keys::kFreeMode,
    Keys::kNonStopMode, Keys::kSurvivalMode, Keys::kGrannyNumber};

int Get(std::string_view key) {
    return KeyValueStore::GetInt(key);
}

void Set(std::string_view key, int value) {
    KeyValueStore::SetInt(key, value);
}

// A stored 1 becomes 0; anything else (never set, or a damaged value) becomes 1.
void Toggle(std::string_view key) {
    Set(key, Get(key) == 1 ? 0 : 1);
}

// ExitMenu has to be 0 before "Loading" runs, or Loading::Begin would return to the menu instead
// of entering the map. ChooseLevel does not call this; it relies on the map choice made before it.
void LeaveForMap() {
    Set(Keys::kEndLevel, 0);
    Set(Keys::kExitMenu, 0);
}

}  // namespace

std::string_view Menu::LevelListOf(int map) {
    if (map < 0 || map >= static_cast<int>(kLevelLists.size())) return {};
    return kLevelLists[static_cast<size_t>(map)];
}

void Menu::Start() {
    EnableMenuMusic();
    if (Get(Keys::kLevelUnlock) > kMaxLevelUnlock) Set(Keys::kLevelUnlock, kMaxLevelUnlock);
    for (std::string_view key : kClearedAtMenuStart) Set(key, 0);
    // A first run resets progress whatever was stored before. It precedes the animation check
    // below, so that check sees the level 1 just written.
    if (Get(Keys::kFirstRun) == 0) {
        Set(Keys::kLevelUnlock, 1);
        Set(Keys::kFirstRun, 1);
        Set(Keys::kEasy, 0);
    }
    if (housefirstanim && Get(Keys::kLevelUnlock) <= 1)
        if (auto* anim = housefirstanim->GetComponent<Animation>()) anim->SetEnabled(true);
    CountRatePrompt();
}

// The copy goes one way: a field changed elsewhere is overwritten on the next update and never
// reaches the store.
void Menu::Update() {
    Map = Get(Keys::kMap);
    Level = Get(Keys::kLevel);
    LevelUnlocked = Get(Keys::kLevelUnlock);
    Weapon = Get(Keys::kWeapon);
    Weapon2 = Get(Keys::kWeapon2);
    Gold = Get(Keys::kGold);
    EasyZombie = Get(Keys::kEasy);
    EasyRobot = Get(Keys::kRobot);
    EasyGranny = Get(Keys::kGranny);
    Grannyinit = Get(Keys::kGrannyInitWave);
}

// The kept music object is preferred: a later copy that is about to be destroyed may still carry the name.
void Menu::EnableMenuMusic() {
    // A wired object comes first, then the kept one, then a search by name.
    if (!musicobj)
        musicobj = Music::music ? Music::music : Ref<GameObject>(GameObject::Find(kMusicObjectName));
    if (!musicobj) return;
    // Undoes Loading::Start, which switches the music source off on the way into a map.
    if (auto* source = musicobj->GetComponent<AudioSource>()) source->SetEnabled(true);
}

// Counts silently up to 15; the next start shows the prompt and stores 1, as that start already
// counts towards the next round. From 0 the first prompt comes on the 16th start, later ones on
// every 15th after it. A nonzero kTouch, set by aRatetouch, stops the counting.
void Menu::CountRatePrompt() {
    const int starts = Get(Keys::kTouchSessions);
    if (starts > kRatePromptEvery || Get(Keys::kTouch) != 0) return;
    Set(Keys::kTouchSessions, starts + 1);
    if (starts + 1 <= kRatePromptEvery) return;
    Set(Keys::kTouchSessions, 1);
    if (rateobj) rateobj->SetActive(true);
}

// The map must be 0 to 5, as LevelListOf has no scene name for others.
void Menu::ChooseTenLevelMap(int map) {
    LeaveForMap();
    Set(Keys::kMap, map);
    SceneManager::LoadScene(LevelListOf(map));
}

// These maps have no level list, so the level is fixed at 1 and the loading scene follows at once.
void Menu::ChooseAssaultMap(int map) {
    Set(Keys::kLevel, 1);
    LeaveForMap();
    Set(Keys::kAssault, 1);
    Set(Keys::kMap, map);
    SceneManager::LoadScene(kLoadingScene);
}

// The tenth level of each map is its free level.
void Menu::ChooseLevel(int level) {
    // Only the level number is stored here; which scene loads depends on "Map", written earlier by
    // ChooseTenLevelMap.
    Set(Keys::kLevel, level);
    // Level 20 sets the flag, level 21 leaves it alone; it goes back to 0 at the next menu start.
    if (level % kLevelsPerMap == 0) Set(Keys::kFreeMode, 1);
    SceneManager::LoadScene(kLoadingScene);
}

// Leaves the scene change to the caller, so that more keys can be written first, as aSurvivalMode
// does.
void Menu::StartRandomMapMode(std::string_view modeKey) {
    Set(Keys::kLevel, 1);
    LeaveForMap();
    Set(modeKey, 1);
    Set(Keys::kMap, Random::Range(0, static_cast<int>(kLevelLists.size())));
}

void Menu::House() {
    ChooseTenLevelMap(0);
}
void Menu::Office() {
    ChooseTenLevelMap(1);
}
void Menu::Supermarket() {
    ChooseTenLevelMap(2);
}
// Map 3 is the scene "Cafeteria" in Loading's table, and map 4 below is "Gallery".
void Menu::PizzaHouse() {
    ChooseTenLevelMap(3);
}
void Menu::aMuseum() {
    ChooseTenLevelMap(4);
}
void Menu::aUrbancity() {
    ChooseTenLevelMap(5);
}
void Menu::aBunker() {
    ChooseAssaultMap(kFirstAssaultMap);
}
void Menu::aCementery() {
    ChooseAssaultMap(kFirstAssaultMap + 1);
}
void Menu::aSpace() {
    ChooseAssaultMap(kFirstAssaultMap + 2);
}

// Levels are numbered across the maps, ten to each: 1 to 10 belong to map 0, 51 to 60 to map 5.
void Menu::Level01() {
    ChooseLevel(1);
}
void Menu::Level02() {
    ChooseLevel(2);
}
void Menu::Level03() {
    ChooseLevel(3);
}
void Menu::Level04() {
    ChooseLevel(4);
}
void Menu::Level05() {
    ChooseLevel(5);
}
void Menu::Level06() {
    ChooseLevel(6);
}
void Menu::Level07() {
    ChooseLevel(7);
}
void Menu::Level08() {
    ChooseLevel(8);
}
void Menu::Level09() {
    ChooseLevel(9);
}
void Menu::Level10() {
    ChooseLevel(10);
}
void Menu::Level11() {
    ChooseLevel(11);
}
void Menu::Level12() {
    ChooseLevel(12);
}
void Menu::Level13() {
    ChooseLevel(13);
}
void Menu::Level14() {
    ChooseLevel(14);
}
void Menu::Level15() {
    ChooseLevel(15);
}
void Menu::Level16() {
    ChooseLevel(16);
}
void Menu::Level17() {
    ChooseLevel(17);
}
void Menu::Level18() {
    ChooseLevel(18);
}
void Menu::Level19() {
    ChooseLevel(19);
}
void Menu::Level20() {
    ChooseLevel(20);
}
void Menu::Level21() {
    ChooseLevel(21);
}
void Menu::Level22() {
    ChooseLevel(22);
}
void Menu::Level23() {
    ChooseLevel(23);
}
void Menu::Level24() {
    ChooseLevel(24);
}
void Menu::Level25() {
    ChooseLevel(25);
}
void Menu::Level26() {
    ChooseLevel(26);
}
void Menu::Level27() {
    ChooseLevel(27);
}
void Menu::Level28() {
    ChooseLevel(28);
}
void Menu::Level29() {
    ChooseLevel(29);
}
void Menu::Level30() {
    ChooseLevel(30);
}
void Menu::Level31() {
    ChooseLevel(31);
}
void Menu::Level32() {
    ChooseLevel(32);
}
void Menu::Level33() {
    ChooseLevel(33);
}
void Menu::Level34() {
    ChooseLevel(34);
}
void Menu::Level35() {
    ChooseLevel(35);
}
void Menu::Level36() {
    ChooseLevel(36);
}
void Menu::Level37() {
    ChooseLevel(37);
}
void Menu::Level38() {
    ChooseLevel(38);
}
void Menu::Level39() {
    ChooseLevel(39);
}
void Menu::Level40() {
    ChooseLevel(40);
}
void Menu::Level41() {
    ChooseLevel(41);
}
void Menu::Level42() {
    ChooseLevel(42);
}
void Menu::Level43() {
    ChooseLevel(43);
}
void Menu::Level44() {
    ChooseLevel(44);
}
void Menu::Level45() {
    ChooseLevel(45);
}
void Menu::Level46() {
    ChooseLevel(46);
}
void Menu::Level47() {
    ChooseLevel(47);
}
void Menu::Level48() {
    ChooseLevel(48);
}
void Menu::Level49() {
    ChooseLevel(49);
}
void Menu::Level50() {
    ChooseLevel(50);
}
void Menu::Level51() {
    ChooseLevel(51);
}
void Menu::Level52() {
    ChooseLevel(52);
}
void Menu::Level53() {
    ChooseLevel(53);
}
void Menu::Level54() {
    ChooseLevel(54);
}
void Menu::Level55() {
    ChooseLevel(55);
}
void Menu::Level56() {
    ChooseLevel(56);
}
void Menu::Level57() {
    ChooseLevel(57);
}
void Menu::Level58() {
    ChooseLevel(58);
}
void Menu::Level59() {
    ChooseLevel(59);
}
void Menu::Level60() {
    ChooseLevel(60);
}

void Menu::NonStop() {
    StartRandomMapMode(Keys::kNonStopMode);
    SceneManager::LoadScene(kLoadingScene);
}

void Menu::aSurvivalMode() {
    StartRandomMapMode(Keys::kSurvivalMode);
    // These keys are separate from the player's own selections in kEasy, kRobot, kGranny and
    // kAlien, which keep their values.
    for (std::string_view key : {Keys::kEasy1, Keys::kRobot1, Keys::kGranny1, Keys::kAlien1}) Set(key, 1);
    SceneManager::LoadScene(kLoadingScene);
}

// Maps::Update reads the key again on each update and swaps the marks, so nothing has to be
// notified here.
void Menu::EasyMode() {
    Toggle(Keys::kEasy);
}
void Menu::aRobotMode() {
    Toggle(Keys::kRobot);
}
void Menu::aGrannyMode() {
    Toggle(Keys::kGranny);
}
void Menu::aAlienMode() {
    Toggle(Keys::kAlien);
}

void Menu::aMenuNormal() {
    SceneManager::LoadScene(kNormalMenuScene);
}

void Menu::aMenuAssault() {
    // Goes further than the clearing in Start: the four enemy selections are reset too, whereas
    // aMenuNormal leaves them alone.
    for (std::string_view key : kClearedForAssault) Set(key, 0);
    SceneManager::LoadScene(kAssaultMenuScene);
}

void Menu::BackMap() {
    SceneManager::LoadScene(kNormalMenuScene);
}
void Menu::BackMain() {
    SceneManager::LoadScene(kMainScene);
}

void Menu::BackLevels() {
    std::string_view list = LevelListOf(Get(Keys::kMap));
    // An assault map has no list, so the button does nothing there.
    if (!list.empty()) SceneManager::LoadScene(list);
}

void Menu::Menu1() {
    SceneManager::LoadScene(kSelectScene);
}

// Leaves kTouch alone, so the rate prompt keeps coming back.
void Menu::aRatenormal() {
    Application::OpenURL(kStorePage);
}

void Menu::aRatetouch() {
    // Stops CountRatePrompt for as long as the key stays set. With anorate alone the prompt
    // returns 15 menu starts later.
    Set(Keys::kTouch, 1);
    Application::OpenURL(kStorePage);
    anorate();
}

void Menu::anorate() {
    if (rateobj) rateobj->SetActive(false);
}

void Menu::ShowRewardedAdGold() {
    if (!Advertisement::IsReady(kGoldVideoPlacement)) return;
    // The result may come after this menu is gone; the video pays all the same.
    Advertisement::Show(kGoldVideoPlacement, PayForGoldVideo);
}

void Menu::HandleShowResultGold(ShowResult result) {
    PayForGoldVideo(result);
}

// Static, so it needs no living Menu. Only a finished video pays: 500 gold becomes 1500, with the
// balance read when the result arrives and not when the video began.
void Menu::PayForGoldVideo(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            Debug::Log("The ad was successfully shown.");
            Set(Keys::kGold, Get(Keys::kGold) + kVideoGold);
            break;
        case ShowResult::Skipped:
            Debug::Log("The ad was skipped before reaching the end.");
            break;
        case ShowResult::Failed:
            Debug::LogError("The ad failed to be shown.");
            break;
    }
}

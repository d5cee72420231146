#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Advertisement.h"

class GameObject;

// Buttons of the level-mode front end: maps, modes, enemy selections, the level lists, the rate prompt and
// the score-currency video. Every choice goes into the store; every scene change goes by name.
class Menu : public ::Behaviour {
  public:
    // Display mirrors of the stored keys; nothing reads them.
    int Map = 0;
    int Level = 0;
    int LevelUnlocked = 0;
    int Weapon = 0;
    int Weapon2 = 0;
    int Gold = 0;
    int EasyZombie = 0;
    int EasyRobot = 0;
    int EasyGranny = 0;
    int Grannyinit = 0;
    Ref<::GameObject> housefirstanim;
    Ref<::GameObject> rateobj;
    Ref<::GameObject> musicobj;

    // The highest value "LevelUnlock" keeps: one past the last level.
    static constexpr int kMaxLevelUnlock = 61;
    // The score-currency video pays this much once watched to the end.
    static constexpr int kVideoGold = 1000;
    // The level list of a ten-level map, or an empty name for any other map.
    static std::string_view LevelListOf(int map);

    void Start() override;
    void Update() override;

    void House();
    void Office();
    void Supermarket();
    void PizzaHouse();
    void aMuseum();
    void aUrbancity();
    void aBunker();
    void aCementery();
    void aSpace();
    void Level01();
    void Level02();
    void Level03();
    void Level04();
    void Level05();
    void Level06();
    void Level07();
    void Level08();
    void Level09();
    void Level10();
    void Level11();
    void Level12();
    void Level13();
    void Level14();
    void Level15();
    void Level16();
    void Level17();
    void Level18();
    void Level19();
    void Level20();
    void Level21();
    void Level22();
    void Level23();
    void Level24();
    void Level25();
    void Level26();
    void Level27();
    void Level28();
    void Level29();
    void Level30();
    void Level31();
    void Level32();
    void Level33();
    void Level34();
    void Level35();
    void Level36();
    void Level37();
    void Level38();
    void Level39();
    void Level40();
    void Level41();
    void Level42();
    void Level43();
    void Level44();
    void Level45();
    void Level46();
    void Level47();
    void Level48();
    void Level49();
    void Level50();
    void Level51();
    void Level52();
    void Level53();
    void Level54();
    void Level55();
    void Level56();
    void Level57();
    void Level58();
    void Level59();
    void Level60();
    void NonStop();
    void aSurvivalMode();
    void EasyMode();
    void aRobotMode();
    void aGrannyMode();
    void aAlienMode();
    void aMenuNormal();
    void aMenuAssault();
    void BackMap();
    void BackMain();
    void BackLevels();
    void Menu1();
    void aRatenormal();
    void aRatetouch();
    void anorate();
    void ShowRewardedAdGold();
    void HandleShowResultGold(ShowResult result);

  private:
    static void PayForGoldVideo(ShowResult result);
    void EnableMenuMusic();
    void CountRatePrompt();
    void ChooseTenLevelMap(int map);
    void ChooseAssaultMap(int map);
    void ChooseLevel(int level);
    void StartRandomMapMode(std::string_view modeKey);
};

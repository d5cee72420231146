#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/campaign/MissionTexts.h"

class DinosaurCount;
class ExplosiveObject;
class FPSPlayer;
class Collider;
class GameObject;
class Transform;
class VCXMobileButtons;

// The campaign director: mission state mirrored from the store, the mission cycle and the win and loss
// checks.
class Missions : public Behaviour {
  public:
    int mission = 0;
    int realmission = 0;
    int money = 0;
    int posmission1 = 0;
    int posmission2 = 0;
    int posmission3 = 0;
    int posmission4 = 0;
    int extranpc = 0;
    int infested = 0;
    float infesteddelay = 0.0f;
    float timemission = 0.0f;
    int missionoutbreak0 = 0;
    int missionoutbreak1 = 0;
    int missionoutbreak2 = 0;
    int missionoutbreak3 = 0;
    int missionoutbreak4 = 0;
    int missionoutbreak5 = 0;
    bool airportinit = false;
    bool inittext = false;
    bool breakmission = false;
    std::string objectivestring;
    std::string killstring;
    std::string objectivedistance;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<GameObject> dinocount;
    Ref<DinosaurCount> dino;
    Ref<GameObject> hackobj;
    Ref<Text> hacktext;
    Ref<Text> textmission;
    Ref<Text> textmission2;
    Ref<Text> objectives;
    Ref<GameObject> outbreak;
    Ref<GameObject> airport;
    Ref<GameObject> win;
    Ref<GameObject> lose2;
    Ref<VCXMobileButtons> mobile;
    Ref<GameObject> truck;
    Ref<GameObject> flatbedgold;
    Ref<GameObject> vanhostages;
    Ref<GameObject> vip;
    Ref<ExplosiveObject> buggy;
    Ref<ExplosiveObject> sedan;
    Ref<ExplosiveObject> suv;
    Ref<ExplosiveObject> classic;
    Ref<ExplosiveObject> hummer;
    Ref<ExplosiveObject> sport;

    void Start() override;
    // The director's trigger volume: the airport shows while the player is inside.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Reloads progress, ammunition and owned cars from the store.
    void updateinfo();
    // Starts the mission cycle anew: the next mission is prepared.
    void initmissions();
    // Starts the win and loss check anew.
    void checkmissionsagain();

    // The heads-up line every second.
    Routine delaytime2();
    // Zombie bursts of 5 s, with pauses that shrink as the infestation grows.
    Routine delayinitzombies();
    // One run prepares the mission of type `mission`.
    Routine missions();
    // The objective box every 2 s.
    Routine objectivemissions();
    // The player's six cars are reset 1 s after the start.
    Routine delayresetcars();
    // Once a second: is the mission won or lost?
    Routine checkmissions();
    // The order's (and the police's) pressure on the running mission.
    Routine delaytextpolice();
    Routine delaytaxivelocity();

  private:
    void ReadProgress();
    void NormaliseProgress();
    void StartNewCampaign();
    void LoadAmmunition();
    void LoadOwnedCars();
    void ResetGatesAndPolice();
    void HideMissionObjects();
    void ShowRadio(MissionTexts::Id id);
    void HideRadio();
    void SetObjectiveText(const std::string& text);
    int NextStartPoint(int type);
    Transform* StartPoint(int group, int point) const;
    void PlaceAt(GameObject* target, int group, int point) const;
    void PrepareCarried(GameObject* car, int FPSPlayer::*counter, int type, int group,
                        MissionTexts::Id radio);
    void ZeroOutbreak();
    void ReleaseKind(int kind, int count);
    void ShowOutbreakChild(int kind, bool shown) const;
    void RestartOutbreakSound() const;
    std::string HeadsUpLine() const;
    std::string ObjectiveText();
    std::string OutbreakObjective() const;
    void StartPressureOnce();
    void WinBookkeeping(const char* message, bool outbreak);
    bool OutbreakWon(const char*& message) const;
    void ShowPanel(GameObject* panel);
    void GetPlayerOutOf(GameObject* car) const;
    Routine DeliverCarried(GameObject* car, bool FPSPlayer::*delivered);

    // Each cycle run and each check loop carries the number it was started with; an older one that meets
    // a newer number stands down, so a quick reset never prepares two missions or counts a win twice.
    int cycleRun_ = 0;
    int checkRun_ = 0;
    // How high each mission object stood over the ground when the scene started.
    std::unordered_map<const GameObject*, float> standHeights_;
};

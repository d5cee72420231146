#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DinosaurCount;
class ExplosiveObject;
class FPSPlayer;
class GameObject;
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

    // minimal until the campaign director lands
    // Starts the mission cycle anew.
    void initmissions();
    // Starts the win and loss check anew.
    void checkmissionsagain();
    // end minimal until the campaign director lands
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Buttons of the level-mode front end.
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
};

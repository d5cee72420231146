#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DinosaurCount;
class FPSPlayer;
class GameObject;
class VCXMobileButtons;

// Result and pause panels of the campaign.
class Final : public Behaviour {
  public:
    bool win = false;
    bool lose2 = false;
    bool pausebool = false;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<GameObject> Dinocounter;
    Ref<DinosaurCount> dino;
    Ref<VCXMobileButtons> mobile;
    Ref<GameObject> pause;
    Ref<GameObject> time;
    Ref<Text> texttitle;
    Ref<Text> missionnumber;
    Ref<Text> moneynumber;
    Ref<Text> nexttext;
    Ref<Button> buttonobj;
    Ref<GameObject> losebuttonwatch;
    Ref<Text> watchtext;
    Ref<Text> continuetext;
    Ref<Text> resetlosetext;
    Ref<Text> pausetext;
    Ref<Text> continue2text;
    Ref<Text> resettext;
    Ref<Text> backtext;
};

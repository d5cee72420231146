#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameObject;

// Title screen and news intro.
class breaking : public Behaviour {
  public:
    bool menuinit = false;
    Ref<GameObject> playbutton;
    Ref<GameObject> resetbutton;
    Ref<GameObject> loadingtext;
    Ref<Text> loadingtexttext;
    Ref<GameObject> rules;
    Ref<GameObject> norules;
    Ref<Text> play1;
    Ref<Text> resettext;
    Ref<Text> rate;
    Ref<Text> more;
    Ref<Text> playtext;
    Ref<GameObject> intro;
    Ref<Text> introtext;
    Ref<GameObject> logo;
    Ref<GameObject> logo2;
    Ref<Text> breakingtext;
    Ref<GameObject> camera1;
    Ref<GameObject> camera2;
    Ref<GameObject> camera3;
    Ref<GameObject> policestar;
    Ref<GameObject> game;

    // The way into the level modes, for the title's level-modes button.
    void levelmodes();
};

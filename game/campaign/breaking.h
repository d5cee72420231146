#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class GameObject;

// The campaign's front end. In the title scene ("menuinit", `menuinit` set) it labels the buttons, shows
// whether a campaign runs and offers play, reset, rules, rating and more games; in the intro scene it plays
// the timed story introduction and then loads the city.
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

    void Start() override;

    // Button actions of the title screen.
    void playgame();
    void resetgame();
    void openrules();
    void closerules();
    void Rate();
    void More();
    // The way into the level modes, for the title's level-modes button.
    void levelmodes();

    // The intro: four story panels, the news report with its three camera shots, then the city.
    Routine breakingstart();

  private:
    void SetTitleLabels();
    void ShowCampaignLine();
    void ShowLoading();
    void StartNewsReport();
    void Shot(int camera);
    void SetIntroText(int line);
    void SetTicker(int line);
};

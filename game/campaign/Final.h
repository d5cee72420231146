#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class DinosaurCount;
class FPSPlayer;
class GameObject;
class Missions;
class VCXMobileButtons;

// Result and pause panels of the campaign. A result panel (win, mission failed, death) freezes the game
// once it has settled, pays the win reward, saves money and ammunition and offers next, reset, a
// rewarded continue and the way back to the title; the pause panel stops time until it is closed.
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

    // The panel is shown.
    void OnEnable() override;
    // First start: the button labels in the system language.
    void Start() override;

    // Button actions.
    void Nextmission();
    void ResetMission();
    void ResetMissionPause();
    void continuewatchvideo();
    void Retry();
    void ContinueGame();
    void BackMenu();

    // A result panel settles for 0.2 s of game time, then freezes the game and pays out.
    Routine delayactivate();
    // The pause panel's reset: the player is shielded for 0.2 s before the mission restarts.
    Routine delayrestart();

  private:
    void FindLinks();
    void SetButtonLabels();
    bool ResultPanelOpen() const;
    void StayClosedOverResult();
    void OpenPause();
    void OpenResult();
    void Activate();
    void SetResultTitle();
    void PayWinReward();
    void SaveMoneyAndAmmunition() const;
    void FreezeBehindResult();
    void RestoreFullHealth();
    void SetCurrentControlsShown(bool shown) const;
    void ShowOnlyCurrentControls() const;
    void SetButtonUsable(bool usable) const;
    void SetWatchButtonShown(bool shown) const;
    void ResetCars() const;
    void ClosePause();
    void Hide();

    Ref<Missions> director_;
};

#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/ui/GUIStyle.h"

class FPSPlayer;
class GameObject;

// The immediate-mode debug menu on the main camera's parent: resume, give all weapons, invulnerability,
// hunger and thirst, free-aim zooming and quit. The player switches it on and off with the menu input;
// at start it also activates the character group of the stored "Game Type" and hides itself.
class MainMenu : public Behaviour {
  public:
    Ref<FPSPlayer> FPSPlayerComponent;
    bool scaleWithScreenSize = false;
    std::vector<Ref<GameObject>> NpcGroups;
    Ref<Font> font;
    Color GuiTint = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Color btnTextColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Color btnActiveTextColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    bool initSyles = false;
    float fontSizeScaled = 0.025f;
    float titleFontSizeScaled = 0.0f;
    int fontSize = 14;
    int titleFontSize = 14;
    float menuPosV = 0.3f;
    float menuPosH = 0.5f;
    float buttonHeight = 0.0f;
    float buttonWidth = 0.0f;
    float buttonHeightScaled = 0.075f;
    float buttonWidthScaled = 0.31f;
    float buttonHeightAmt = 0.0f;
    float buttonWidthAmt = 0.0f;
    float buttonSpacing = 10.0f;
    float buttonV = 0.0f;
    float buttonH = 0.0f;
    bool resumePress = false;
    Ref<AudioSource> aSource;
    Ref<AudioClip> buttonClickFx;
    Ref<AudioClip> invulClickFx;
    Ref<AudioClip> giveAllClickFx;
    Ref<AudioClip> beepClickFx;
    float buttonFxVol = 1.0f;
    float invulFxVol = 1.0f;
    float giveAllFxVol = 1.0f;
    float beepFxVol = 1.0f;
    GUIStyle toggleButtonStyle1;
    GUIStyle toggleButtonStyle2;
    GUIStyle toggleButtonStyle3;
    GUIStyle mainButtonSyle;
    GUIStyle mapButtonStyle;
    GUIStyle titleStyle;
    bool npcGoupsNull = false;
    bool hungerThirstActive = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void PlayButtonFx(AudioClip* clip, float volume);

    // The buttons' actions, in the menu's order.
    void ResumeGame();
    void GiveAllWeapons();
    void ToggleInvulnerable();
    void ToggleHungerAndThirst();
    void ToggleFreeAimZooming();
    void ExitGame();

  private:
    void ChooseNpcGroup();
    void BuildStyles();
    void Layout();
    bool freeAimOn() const;
};

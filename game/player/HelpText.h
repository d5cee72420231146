/*
 * Holds the settings and phase flags of a help text that begins as a prompt and becomes a toggled
 * controls list.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/GUIText.h"

class GameObject;

// The help prompt that fades after the player first moves, then toggles the controls list.
class HelpText : public Behaviour {
  public:
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    float fontScale = 0.029f;
    // True once the help key has been seen released, so the next press may toggle.
    bool helpTextState = true;
    bool helpTextEnabled = false;
    float startTime = 0.0f;
    bool initialHide = true;
    // True while the player has not yet moved or pressed help.
    bool moveState = true;
    bool F1pressed = false;
    bool fadeState = false;
    // Time at which the fade begins, valid once moveState is false.
    float moveTime = 0.0f;
    float fadeTime = 5.0f;
    Ref<GameObject> playerObj;
    Ref<GUIText> guiTextComponent;
    float oldWidth = 0.0f;

    void Start() override;
    void Update() override;

    static const char* const kPrompt;
    static const char* const kControls;

  private:
    void WatchForMove(float now);
    void FadePrompt(float now);
    void ShowControls(bool helpPressed);
    void SetAlpha(float alpha);
    void LayOut();
};

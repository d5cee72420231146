/*
 * Holds one frame of player input as public fields, which InputControl fills in Update and other
 * code reads. Hold flags stay true while a control is down, whereas press flags cover the single
 * frame in which it went down. Start finds the FPSPlayer on the same object, and Update needs it
 * to decide whether to poll at all.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class FPSPlayer;

// The player's input for one frame, polled once so that every consumer sees the same state.
class InputControl : public Behaviour {
  public:
    // While this is empty, Update polls nothing and keeps the presses and fireHold false.
    Ref<FPSPlayer> FPSPlayerComponent;
    bool fireHold = false;
    bool firePress = false;
    bool reloadPress = false;
    bool fireModePress = false;
    bool jumpHold = false;
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    bool sprintHold = false;
    bool zoomHold = false;
    bool zoomPress = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool useHold = false;
    bool usePress = false;
    bool usePressUp = false;
    bool toggleCameraHold = false;
    bool toggleCameraDown = false;
    bool grenadeHold = false;
    bool throwgrenadebool = false;
    bool deadzonePress = false;
    bool meleePress = false;
    bool flashlightPress = false;
    bool holsterPress = false;
    bool dropPress = false;
    // A press flag in spite of its name, true for one frame.
    bool medkit = false;
    bool bulletTimePress = false;
    bool moveHold = false;
    bool movePress = false;
    bool throwHold = false;
    bool helpPress = false;
    bool menuPress = false;
    bool pausePress = false;
    bool selectNextPress = false;
    bool selectPrevPress = false;
    bool selectGrenPress = false;
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;
    float mouseWheel = 0.0f;
    bool leftHold = false;
    bool rightHold = false;
    bool forwardHold = false;
    bool backHold = false;
    // Direction buttons alone: -1, 0 or 1, with opposite buttons cancelling out.
    float moveXButton = 0.0f;
    float moveYButton = 0.0f;
    // Stick length below which the stick reads zero; at 1 or more both sticks are silent.
    float deadzone = 0.25f;
    // Stick values after the dead zone has been applied, not the raw axes.
    Vector2 moveInput;
    Vector2 lookInput;
    // Buttons plus stick, unclamped, so the size can exceed 1.
    float moveX = 0.0f;
    float moveY = 0.0f;
    float lookX = 0.0f;
    float lookY = 0.0f;
    bool xboxDpadLeftHold = false;
    bool xboxDpadRightHold = false;
    bool xboxDpadUpHold = false;
    bool xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false;
    bool xboxDpadRightPress = false;
    bool xboxDpadUpPress = false;
    bool xboxDpadDownPress = false;
    // Latches of the D-pad: true once the current push has been reported, false again at the
    // centre or on the opposite side.
    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;

    void Start() override;
    void Update() override;
    // The stick-to-look response: input × |input| × smoothed frame time × 60.
    float AccelerateInput(float input) const;

  private:
    void ReadDirectionButtons();
    void ReadSticks();
    void ReadDpad();
    void ReadButtons();
    void ClearPresses();
};

/*
 * Polls TouchInput once per Update and turns buttons, triggers, sticks, the D-pad and the mouse
 * into plain flags and axis values on the component. Update first checks that a player exists and
 * is not restarting; if that fails, it drops fireHold and the presses and reads nothing. Otherwise
 * the direction buttons come first, because the stick step adds its own values to theirs, and the
 * remaining readers fill fields of their own. The D-pad latches carry state from one frame to the
 * next, which is how a push is told from a hold.
 */
#include "game/player/InputControl.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/TouchInput.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(InputControl, Behaviour) {
    FIELDS(FPSPlayerComponent, fireHold, firePress, reloadPress, fireModePress, jumpHold, jumpPress,
           crouchHold, proneHold, sprintHold, zoomHold, zoomPress, leanLeftHold, leanRightHold, useHold,
           usePress, usePressUp, toggleCameraHold, toggleCameraDown, grenadeHold, throwgrenadebool,
           deadzonePress, meleePress, flashlightPress, holsterPress, dropPress, medkit, bulletTimePress,
           moveHold, movePress, throwHold, helpPress, menuPress, pausePress, selectNextPress, selectPrevPress,
           selectGrenPress, selectWeap1Press, selectWeap2Press, selectWeap3Press, selectWeap4Press,
           selectWeap5Press, selectWeap6Press, selectWeap7Press, selectWeap8Press, selectWeap9Press,
           selectWeap0Press, mouseWheel, leftHold, rightHold, forwardHold, backHold, moveXButton, moveYButton,
           deadzone, moveInput, lookInput, moveX, moveY, lookX, lookY, xboxDpadLeftHold, xboxDpadRightHold,
           xboxDpadUpHold, xboxDpadDownHold, xboxDpadLeftPress, xboxDpadRightPress, xboxDpadUpPress,
           xboxDpadDownPress, xbdpLstate, xbdpRstate, xbdpUstate, xbdpDstate);
}

namespace {

// Below the dead zone a stick reads zero; beyond it the output rises from 0 at the edge to 1 at full tilt.
Vector2 DeadZoned(Vector2 stick, float deadzone) {
    const float length = stick.magnitude();
    // The second test keeps the division below from meeting a zero or negative divisor: a dead
    // zone of 1 or more silences the stick altogether.
    if (length < deadzone || deadzone >= 1.0f) return Vector2::zero;
    // Scaling the length and not each axis keeps the direction of the stick. With a dead zone of
    // 0.25, a length of 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. The result is not clamped, so a
    // stick that reports a length above 1 also gives more than 1.
    return stick.normalized() * ((length - deadzone) / (1.0f - deadzone));
}

// Turns two opposite buttons into -1, 0 or 1; holding both cancels out to 0, the same as holding
// none.
float Fold(bool negative, bool positive) {
    if (negative && !positive) return -1.0f;
    if (positive && !negative) return 1.0f;
    return 0.0f;
}

// One D-pad axis: holds follow the direction, and a press is reported once per push thanks to the latches.
void ReadDpadAxis(float value, bool& negHold, bool& posHold, bool& negPress, bool& posPress, bool& negLatch,
                  bool& posLatch) {
    if (value > 0.0f) {
        // Dropping the opposite latch here lets a direct flip from one side to the other count as
        // a new press, even when no neutral frame was seen between them.
        negLatch = false;
        negHold = false;
        negPress = false;
        posHold = true;
        // The press must be taken from the latch before the latch is set. On the first frame of a
        // push the latch is false, so the press is true; on the following frames it is false.
        posPress = !posLatch;
        posLatch = true;
    } else if (value < 0.0f) {
        posLatch = false;
        posHold = false;
        posPress = false;
        negHold = true;
        negPress = !negLatch;
        negLatch = true;
    } else {
        // Back at the centre both latches open again, so the next push in either direction reports
        // a press.
        negHold = posHold = negPress = posPress = negLatch = posLatch = false;
    }
}

}  // namespace

void InputControl::Start() {
    // The player is looked up once, on this same object. If there is none, Update stays on its
    // early return.
    FPSPlayerComponent = gameObject()->GetComponent<FPSPlayer>();
}

void InputControl::Update() {
    if (!FPSPlayerComponent || FPSPlayerComponent->restarting) {
        // Holds keep their last values; presses must not repeat every frame while polling is off.
        fireHold = false;
        // The D-pad latches are left alone, so a direction held right through a restart does not
        // report a second press when polling resumes.
        ClearPresses();
        return;
    }
    // This has to run before ReadSticks, which adds moveXButton and moveYButton into moveX and
    // moveY; in the other order the buttons would lag by one frame.
    ReadDirectionButtons();
    ReadSticks();
    // An analogue trigger counts as held strictly above 0.1, so a slight resting value does not
    // fire. This gives a hold; firePress is read from the button in ReadButtons.
    fireHold = TouchInput::GetButton("Fire") || TouchInput::GetAxisRaw("Xbox R Trigger") > 0.1f;
    zoomHold = TouchInput::GetButton("Zoom") || TouchInput::GetAxisRaw("Xbox L Trigger") > 0.1f;
    ReadDpad();
    mouseWheel = TouchInput::GetAxis("Mouse Scroll Wheel");
    ReadButtons();
}

float InputControl::AccelerateInput(float input) const {
    // The 0.25 and the 4 cancel out, which leaves input × |input|: small tilts are softened and
    // the sign is kept. At a smoothed frame time of 1/60 s the time factor is 1, so 0.5 gives 0.25
    // and -0.5 gives -0.25.
    return (input * 0.25f) * (std::fabs(input) * 4.0f) * Time::smoothDeltaTime() * 60.0f;
}

void InputControl::ReadDirectionButtons() {
    leftHold = TouchInput::GetButton("Left");
    rightHold = TouchInput::GetButton("Right");
    forwardHold = TouchInput::GetButton("Forward");
    backHold = TouchInput::GetButton("Back");
    moveXButton = Fold(leftHold, rightHold);
    moveYButton = Fold(backHold, forwardHold);
}

void InputControl::ReadSticks() {
    moveInput = DeadZoned(
        Vector2(TouchInput::GetAxis("Joystick Move X"), TouchInput::GetAxis("Joystick Move Y")), deadzone);
    lookInput = DeadZoned(
        Vector2(TouchInput::GetAxis("Joystick Look X"), TouchInput::GetAxis("Joystick Look Y")), deadzone);
    // Buttons and stick are summed without a clamp: a held direction plus a full tilt the same way
    // gives 2.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
    // The mouse value is added as it was read, while the stick goes through AccelerateInput and so
    // scales with the frame time.
    lookX = TouchInput::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = TouchInput::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);
}

void InputControl::ReadDpad() {
    ReadDpadAxis(TouchInput::GetAxis("Xbox Dpad X"), xboxDpadLeftHold, xboxDpadRightHold, xboxDpadLeftPress,
                 xboxDpadRightPress, xbdpLstate, xbdpRstate);
    // The negative side goes first in the argument list, and on this axis negative is down, so
    // Down comes before Up here.
    ReadDpadAxis(TouchInput::GetAxis("Xbox Dpad Y"), xboxDpadDownHold, xboxDpadUpHold, xboxDpadDownPress,
                 xboxDpadUpPress, xbdpDstate, xbdpUstate);
}

void InputControl::ReadButtons() {
    firePress = TouchInput::GetButtonDown("Fire");
    reloadPress = TouchInput::GetButtonDown("Reload");
    fireModePress = TouchInput::GetButtonDown("Fire Mode");
    jumpHold = TouchInput::GetButton("Jump");
    jumpPress = TouchInput::GetButtonDown("Jump");
    crouchHold = TouchInput::GetButton("Crouch");
    proneHold = TouchInput::GetButton("Prone");
    sprintHold = TouchInput::GetButton("Sprint");
    zoomPress = TouchInput::GetButtonDown("Zoom");
    leanLeftHold = TouchInput::GetButton("Lean Left");
    leanRightHold = TouchInput::GetButton("Lean Right");
    useHold = TouchInput::GetButton("Use");
    usePress = TouchInput::GetButtonDown("Use");
    usePressUp = TouchInput::GetButtonUp("Use");
    toggleCameraHold = TouchInput::GetButton("Toggle Camera");
    toggleCameraDown = TouchInput::GetButtonDown("Toggle Camera");
    grenadeHold = TouchInput::GetButton("Fire2");
    deadzonePress = TouchInput::GetButtonDown("Toggle Deadzone Aiming");
    meleePress = TouchInput::GetButtonDown("Melee Attack");
    flashlightPress = TouchInput::GetButtonDown("Toggle Flashlight");
    holsterPress = TouchInput::GetButtonDown("Holster Weapon");
    // The first-aid kit sits on the "Drop Weapon" control; dropping weapons has no control of its own.
    medkit = TouchInput::GetButtonDown("Drop Weapon");
    bulletTimePress = TouchInput::GetButtonDown("Bullet Time");
    helpPress = TouchInput::GetButtonDown("Help");
    menuPress = TouchInput::GetButtonDown("Main Menu");
    pausePress = TouchInput::GetButtonDown("Pause");
    selectNextPress = TouchInput::GetButtonDown("Select Next Weapon");
    selectPrevPress = TouchInput::GetButtonDown("Select Previous Weapon");
    selectGrenPress = TouchInput::GetButtonDown("Select Next Grenade");
    // The position in this array is the digit in the control's name, so weapon 0 has to stay
    // first.
    bool* weapons[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                         &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                         &selectWeap8Press, &selectWeap9Press};
    for (int i = 0; i < 10; ++i)
        *weapons[i] = TouchInput::GetButtonDown("Select Weapon " + std::to_string(i));
}

void InputControl::ClearPresses() {
    // Flags that mean "this happened in this frame" belong in this list, including usePressUp and
    // medkit. A press flag that is polled but left out would stay true for as long as polling is
    // off. Holds and D-pad latches are kept out on purpose of the early return in Update, which
    // lets them keep their values.
    for (bool* press : {&firePress,          &reloadPress,      &fireModePress,
                        &jumpPress,          &zoomPress,        &usePress,
                        &usePressUp,         &toggleCameraDown, &deadzonePress,
                        &meleePress,         &flashlightPress,  &holsterPress,
                        &dropPress,          &medkit,           &bulletTimePress,
                        &movePress,          &helpPress,        &menuPress,
                        &pausePress,         &selectNextPress,  &selectPrevPress,
                        &selectGrenPress,    &selectWeap0Press, &selectWeap1Press,
                        &selectWeap2Press,   &selectWeap3Press, &selectWeap4Press,
                        &selectWeap5Press,   &selectWeap6Press, &selectWeap7Press,
                        &selectWeap8Press,   &selectWeap9Press, &xboxDpadLeftPress,
                        &xboxDpadRightPress, &xboxDpadUpPress,  &xboxDpadDownPress})
        *press = false;
}

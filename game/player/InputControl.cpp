#include "game/player/InputControl.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/TouchInput.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(InputControl, Behaviour) {
    type.Field("FPSPlayerComponent", &InputControl::FPSPlayerComponent)
        .Field("fireHold", &InputControl::fireHold)
        .Field("firePress", &InputControl::firePress)
        .Field("reloadPress", &InputControl::reloadPress)
        .Field("fireModePress", &InputControl::fireModePress)
        .Field("jumpHold", &InputControl::jumpHold)
        .Field("jumpPress", &InputControl::jumpPress)
        .Field("crouchHold", &InputControl::crouchHold)
        .Field("proneHold", &InputControl::proneHold)
        .Field("sprintHold", &InputControl::sprintHold)
        .Field("zoomHold", &InputControl::zoomHold)
        .Field("zoomPress", &InputControl::zoomPress)
        .Field("leanLeftHold", &InputControl::leanLeftHold)
        .Field("leanRightHold", &InputControl::leanRightHold)
        .Field("useHold", &InputControl::useHold)
        .Field("usePress", &InputControl::usePress)
        .Field("usePressUp", &InputControl::usePressUp)
        .Field("toggleCameraHold", &InputControl::toggleCameraHold)
        .Field("toggleCameraDown", &InputControl::toggleCameraDown)
        .Field("grenadeHold", &InputControl::grenadeHold)
        .Field("throwgrenadebool", &InputControl::throwgrenadebool)
        .Field("deadzonePress", &InputControl::deadzonePress)
        .Field("meleePress", &InputControl::meleePress)
        .Field("flashlightPress", &InputControl::flashlightPress)
        .Field("holsterPress", &InputControl::holsterPress)
        .Field("dropPress", &InputControl::dropPress)
        .Field("medkit", &InputControl::medkit)
        .Field("bulletTimePress", &InputControl::bulletTimePress)
        .Field("moveHold", &InputControl::moveHold)
        .Field("movePress", &InputControl::movePress)
        .Field("throwHold", &InputControl::throwHold)
        .Field("helpPress", &InputControl::helpPress)
        .Field("menuPress", &InputControl::menuPress)
        .Field("pausePress", &InputControl::pausePress)
        .Field("selectNextPress", &InputControl::selectNextPress)
        .Field("selectPrevPress", &InputControl::selectPrevPress)
        .Field("selectGrenPress", &InputControl::selectGrenPress)
        .Field("selectWeap1Press", &InputControl::selectWeap1Press)
        .Field("selectWeap2Press", &InputControl::selectWeap2Press)
        .Field("selectWeap3Press", &InputControl::selectWeap3Press)
        .Field("selectWeap4Press", &InputControl::selectWeap4Press)
        .Field("selectWeap5Press", &InputControl::selectWeap5Press)
        .Field("selectWeap6Press", &InputControl::selectWeap6Press)
        .Field("selectWeap7Press", &InputControl::selectWeap7Press)
        .Field("selectWeap8Press", &InputControl::selectWeap8Press)
        .Field("selectWeap9Press", &InputControl::selectWeap9Press)
        .Field("selectWeap0Press", &InputControl::selectWeap0Press)
        .Field("mouseWheel", &InputControl::mouseWheel)
        .Field("leftHold", &InputControl::leftHold)
        .Field("rightHold", &InputControl::rightHold)
        .Field("forwardHold", &InputControl::forwardHold)
        .Field("backHold", &InputControl::backHold)
        .Field("moveXButton", &InputControl::moveXButton)
        .Field("moveYButton", &InputControl::moveYButton)
        .Field("deadzone", &InputControl::deadzone)
        .Field("moveInput", &InputControl::moveInput)
        .Field("lookInput", &InputControl::lookInput)
        .Field("moveX", &InputControl::moveX)
        .Field("moveY", &InputControl::moveY)
        .Field("lookX", &InputControl::lookX)
        .Field("lookY", &InputControl::lookY)
        .Field("xboxDpadLeftHold", &InputControl::xboxDpadLeftHold)
        .Field("xboxDpadRightHold", &InputControl::xboxDpadRightHold)
        .Field("xboxDpadUpHold", &InputControl::xboxDpadUpHold)
        .Field("xboxDpadDownHold", &InputControl::xboxDpadDownHold)
        .Field("xboxDpadLeftPress", &InputControl::xboxDpadLeftPress)
        .Field("xboxDpadRightPress", &InputControl::xboxDpadRightPress)
        .Field("xboxDpadUpPress", &InputControl::xboxDpadUpPress)
        .Field("xboxDpadDownPress", &InputControl::xboxDpadDownPress)
        .Field("xbdpLstate", &InputControl::xbdpLstate)
        .Field("xbdpRstate", &InputControl::xbdpRstate)
        .Field("xbdpUstate", &InputControl::xbdpUstate)
        .Field("xbdpDstate", &InputControl::xbdpDstate);
}

namespace {

// Below the dead zone a stick reads zero; beyond it the output rises from 0 at the edge to 1 at full tilt.
Vector2 DeadZoned(Vector2 stick, float deadzone) {
    const float length = stick.magnitude();
    if (length < deadzone || deadzone >= 1.0f) return Vector2::zero;
    return stick.normalized() * ((length - deadzone) / (1.0f - deadzone));
}

float Fold(bool negative, bool positive) {
    if (negative && !positive) return -1.0f;
    if (positive && !negative) return 1.0f;
    return 0.0f;
}

// One D-pad axis: holds follow the direction, and a press is reported once per push thanks to the latches.
void ReadDpadAxis(float value, bool& negHold, bool& posHold, bool& negPress, bool& posPress, bool& negLatch,
                  bool& posLatch) {
    if (value > 0.0f) {
        negLatch = false;
        negHold = false;
        negPress = false;
        posHold = true;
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
        negHold = posHold = negPress = posPress = negLatch = posLatch = false;
    }
}

}  // namespace

void InputControl::Start() {
    FPSPlayerComponent = gameObject()->GetComponent<FPSPlayer>();
}

void InputControl::Update() {
    if (!FPSPlayerComponent || FPSPlayerComponent->restarting) {
        // Holds keep their last values; presses must not repeat every frame while polling is off.
        fireHold = false;
        ClearPresses();
        return;
    }
    ReadDirectionButtons();
    ReadSticks();
    fireHold = TouchInput::GetButton("Fire") || TouchInput::GetAxisRaw("Xbox R Trigger") > 0.1f;
    zoomHold = TouchInput::GetButton("Zoom") || TouchInput::GetAxisRaw("Xbox L Trigger") > 0.1f;
    ReadDpad();
    mouseWheel = TouchInput::GetAxis("Mouse Scroll Wheel");
    ReadButtons();
}

float InputControl::AccelerateInput(float input) const {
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
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
    lookX = TouchInput::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = TouchInput::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);
}

void InputControl::ReadDpad() {
    ReadDpadAxis(TouchInput::GetAxis("Xbox Dpad X"), xboxDpadLeftHold, xboxDpadRightHold, xboxDpadLeftPress,
                 xboxDpadRightPress, xbdpLstate, xbdpRstate);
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
    bool* weapons[10] = {&selectWeap0Press, &selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                         &selectWeap4Press, &selectWeap5Press, &selectWeap6Press, &selectWeap7Press,
                         &selectWeap8Press, &selectWeap9Press};
    for (int i = 0; i < 10; ++i)
        *weapons[i] = TouchInput::GetButtonDown("Select Weapon " + std::to_string(i));
}

void InputControl::ClearPresses() {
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

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/KeyCode.h"

// Virtual buttons and axes by name. On-screen widgets press and release the
// buttons and move the axes; on a desktop the keyboard and mouse feed the same
// names, so game code reads one set of controls everywhere.
//
// Desktop mapping (the defaults; RegisterButtonKeys / RegisterAxisSource change them):
//
// | virtual name                                   | keyboard / mouse                      |
// |------------------------------------------------|---------------------------------------|
// | "Horizontal"                                   | A / D, Left / Right arrows            |
// | "Vertical"                                     | S / W, Down / Up arrows               |
// | "Mouse X"                                      | mouse movement, horizontal            |
// | "Mouse Y"                                      | mouse movement, vertical              |
// | "Joystick Move X/Y", "Joystick Look X/Y"       | on-screen sticks only                 |
// | "Mouse Scroll Wheel", "Mouse ScrollWheel"      | mouse wheel                           |
// | "Forward" / "Back" / "Left" / "Right"          | W / S / A / D and the arrows          |
// | "Fire"                                         | left mouse button                     |
// | "Zoom"                                         | right mouse button                    |
// | "Fire2" (grenade)                              | G                                     |
// | "Reload"                                       | R                                     |
// | "Fire Mode"                                    | B                                     |
// | "Jump"                                         | Space                                 |
// | "Crouch"                                       | Left Ctrl                             |
// | "Prone"                                        | X                                     |
// | "Sprint"                                       | Left Shift                            |
// | "Lean Left" / "Lean Right"                     | Q / E                                 |
// | "Use"                                          | F                                     |
// | "Toggle Camera"                                | middle mouse button, C                |
// | "Toggle Deadzone Aiming"                       | Z, Y                                  |
// | "Melee Attack"                                 | V                                     |
// | "Toggle Flashlight"                            | L                                     |
// | "Holster Weapon"                               | H                                     |
// | "Drop Weapon" (first aid)                      | Backspace, K                          |
// | "Bullet Time"                                  | T                                     |
// | "Help"                                         | F1                                    |
// | "Main Menu"                                    | Escape, F2                            |
// | "Pause"                                        | Tab, P                                |
// | "Select Next Weapon" / "Select Previous Weapon"| ] / [                                 |
// | "Select Next Grenade"                          | Backslash, '                          |
// | "Select Weapon 0" … "Select Weapon 9"          | 0 … 9                                 |
// | "Accel" / "Brake"                              | W / S, Up / Down                      |
// | "HandBrake"                                    | Space                                 |
// | "Boost"                                        | B                                     |
// | "ReloadCar"                                    | E                                     |
// | "VCXShiftUp" / "VCXShiftDown"                  | . / ,                                 |
// | "AirAccel" / "AirBrake" / "AirLeft" / "AirRight"| W / S / A / D                        |
// | "BulletTime" / "SpotLight" / "ChangeMainCharacter" | Q / E / C                         |
// | "MissionStartingButton"                        | M                                     |
// | "ReloadScene"                                  | R                                     |
// | "ContinueToGame", "PlayTheGameButton"          | Return                                |
// | "BackToMenu"                                   | Backspace                             |
// | "Xbox R Trigger" / "Xbox L Trigger", "Xbox Dpad X" / "Xbox Dpad Y" | none (0)        |
//
// Widget presses and axis values set during a frame take effect at the next
// frame start, like real input; Down and Up edges last one frame.
class TouchInput {
  public:
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Widget value plus the desktop source; GetAxis reads the smoothed engine axis.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // A button exists once a widget registered it, something pressed it, or it has a desktop mapping.
    static bool ButtonExists(std::string_view name);
    static bool AxisExists(std::string_view name);

    // ---- widgets ----
    static void RegisterButton(std::string_view name);
    static void RegisterAxis(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    // Value -1..1 (clamped) that holds until changed; SetAxisZero lets go.
    static void SetAxis(std::string_view name, float value);
    static void SetAxisZero(std::string_view name);

    // ---- desktop mapping ----
    static void RegisterButtonKeys(std::string_view name, std::vector<KeyCode> keys);
    // Feeds axis `name` from the engine axis `engineAxis` (Input::GetAxis).
    static void RegisterAxisSource(std::string_view name, std::string_view engineAxis);
    static void SetDesktopMappingEnabled(bool enabled);
    static bool desktopMappingEnabled();

    // Settles widget events and edges; the platform calls it after Input each frame start.
    static void NewFrame();
    // Back to the default mapping with nothing pressed.
    static void Reset();
};

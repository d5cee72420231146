/*
 * Translates SDL key codes into the game's own: ASCII codes pass through unchanged, runs of
 * consecutive keys are shifted by an offset, and the rest go through a switch. Whatever matches
 * nothing, SDL's unknown key 0 included, becomes None.
 */
#include "engine/platform/KeyMapping.h"

KeyCode KeyCodeFromSdl(SDL_Keycode key) {
    // SDL and our codes agree on the printable ASCII range, lower-case letters included.
    if (key > 0 && key < 128) return static_cast<KeyCode>(key);
    // The offset works only while both enums number F1 to F12 consecutively: SDLK_F5 is 4 past
    // SDLK_F1 and so gives F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // SDL's codes jump between F12 and F13, so this run needs its own base.
    if (key >= SDLK_F13 && key <= SDLK_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (key - SDLK_F13));
    // Starts at 1 because SDL places keypad 0 after keypad 9; counted from SDLK_KP_1 it would come
    // out as 9 past Keypad1. The switch handles it instead.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        // SDL has one code for Num Lock and the Clear key that takes its place on Mac keyboards.
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_LGUI:
            return KeyCode::LeftWindows;
        case SDLK_RGUI:
            return KeyCode::RightWindows;
        case SDLK_MODE:
            return KeyCode::AltGr;
        case SDLK_HELP:
            return KeyCode::Help;
        case SDLK_PRINTSCREEN:
            return KeyCode::Print;
        case SDLK_SYSREQ:
            return KeyCode::SysReq;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        // Two SDL keys share one game code, so the game cannot tell them apart.
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        default:
            return KeyCode::None;
    }
}

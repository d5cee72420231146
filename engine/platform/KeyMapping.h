#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/services/KeyCode.h"

// The game's key code of an SDL key; None for keys the game has no name for.
KeyCode KeyCodeFromSdl(SDL_Keycode key);

#pragma once

#include "engine/core/Ref.h"

class GameObject;

// The one-instance rule of the menu shell's kept-alive objects (the music, the quit-on-background
// object and the advertising start-up): the first object to arrive is kept across scene loads and
// stored in `slot`; any later one is destroyed as it is created. Returns whether `self` is kept.
bool KeepFirstAlive(Ref<::GameObject>& slot, ::GameObject* self);

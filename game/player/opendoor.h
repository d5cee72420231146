#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Usable door, optionally locked by key or code.
class opendoor : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool open = false;
    bool key = false;
    bool code = false;
    Ref<AudioClip> openSound;
    Ref<AudioClip> closeSound;
    Ref<AudioClip> closedSound;
    Ref<AudioClip> unlock;
};

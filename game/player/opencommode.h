#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Usable furniture that opens and closes.
class opencommode : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool open = false;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    Ref<AudioClip> closeSound;
};

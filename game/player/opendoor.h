#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;
class Transform;

// Usable door, optionally locked by key or code. A locked door only rattles (once per lock); an open one
// swings open and shut with its own clips. Each swing locks the door's collider for a second.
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

    void Start() override;
    // Answer to the player's use action; the argument is ignored.
    void PickUpItem(GameObject* user);
    Routine retard();

  private:
    void Play(AudioClip* clip) const;
};

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;
class Transform;

// Usable furniture that opens and closes. What a use does is chosen by the name of the component's own
// object: drawers and cabinets toggle, the bookcase and the first closet open once, the remote control
// swaps its two children. Each accepted use locks the object's collider for a second.
class opencommode : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool open = false;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    Ref<AudioClip> closeSound;

    void Start() override;
    // Answer to the player's use action; the argument is ignored.
    void PickUpItem(GameObject* user);
    // Switches the collider off for a second so one press cannot use the piece twice.
    Routine retard();

  private:
    void Toggle(const char* openClip, const char* closeClip);
    void OpenOnce(const char* clip);
    void SwitchRemote();
    void PlayOnParent(const char* clip) const;
    void Play(AudioClip* clip, float volume) const;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class HotelController;
class nightvision;

// The proving ground's effects console: at start it puts the screen effects on the main camera
// (switched off), and each use of the console switches to the next one: the video tape, the glitch,
// grain and scratches, black and white, the six small effects and bloom, then none again. With
// `nightVisionSwitch` set it is a light switch instead: each use enables its night-vision component,
// which toggles its flashlight once. Its world text names what is on.
class ProvingEffects : public Behaviour {
  public:
    bool nightVisionSwitch = false;
    Ref<GameObject> label;  // carries the world text
    int current = 0;        // 0: none; 1.. the effects in order

    void Start() override;
    // Answer to the player's use action; the argument is ignored.
    void PickUpItem(GameObject* user);
    void Next();
    // The name of what is on now.
    std::string currentName() const;
    int effectCount() const { return static_cast<int>(effects_.size()); }

  private:
    struct Entry {
        std::string name;
        Ref<Behaviour> effect;  // enabled while chosen; bloom goes through its controller instead
    };
    void AttachEffects();
    void Switch(int index, bool on);
    void ShowName();

    std::vector<Entry> effects_;
    Ref<HotelController> bloomSwitch_;
};

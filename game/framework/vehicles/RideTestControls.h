#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Text;

// The keyboard of the vehicle proving scene. The action key asks the vehicle handler for its switch: into the
// vehicle the character stands near, or out of the one it drives (put down at the vehicle's exit spot first,
// as a vehicle taken out of play does). W, S, A and D hold the motorbike's on-screen buttons.
class RideTestControls : public ::Behaviour {
  public:
    Ref<::Text> hintText;

    void Update() override;

  private:
    void RequestSwitch();
    void PressBikeButtons();
    void ShowHint();

    bool heldButtons_[4] = {false, false, false, false};
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;

// Stands in for the in-game pause menu on the proving ground: opening it stops time (which releases the
// pointer); Continue resumes the game and brings the on-foot controls back; Quit leaves the program.
class ProvingPausePanel : public Behaviour {
  public:
    Ref<FPSPlayer> fps;

    void OnEnable() override;
    void Continue();
    void Quit();
};

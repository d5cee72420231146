#pragma once

#include "game/framework/foundation/GenericGamePlayAreaDelimiter.h"

class Collider;

// A trigger volume bounding the play area: the controlled character leaving it (or, without
// `onExitMode`, entering it) is sent back to its base.
class GamePlayAreaDelimiter : public ::GenericGamePlayAreaDelimiter {
  public:
    bool onExitMode = true;

    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

  private:
    static void SendBackWhenCharacter(::Collider& other);
};

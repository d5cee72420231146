#pragma once

#include "game/framework/vehicles/missions/GenericMission.h"

// A story step: no texts and no payment; it finishes as soon as it works, so a chain of story missions
// advances through their linked missions.
class Mission_Story : public ::GenericMission {
  public:
    void LoadSpecifics() override;
    void DoWorkingThings() override { Finish(); }
};

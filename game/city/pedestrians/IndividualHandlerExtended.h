#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/city/pedestrians/IndividualHandler.h"

class GameObject;

// The city scene's pedestrian handler: a kill may drop money and shows a heads-up message.
class IndividualHandlerExtended : public ::IndividualHandler {
  public:
    static constexpr float kKillMessageTime = 1.0f;

    bool MainCharacterIsAScaryZoneWhenShoots = false;
    Ref<::GameObject> MainCharacterScaryZone;
    float MainCharacterScaryZoneTimer = 0.0f;
    bool weHaveToAddComponents = true;

    void NewIndividualKilling(::GameObject* actualIndividual, std::string hudName) override;
    void AwakeExtended() override;
    void UpdateExtended() override {}
};

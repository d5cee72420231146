#pragma once

#include "engine/core/Ref.h"
#include "game/city/pedestrians/IndividualHandler.h"

class GameObject;

// The city scene's pedestrian handler.
class IndividualHandlerExtended : public ::IndividualHandler {
  public:
    bool MainCharacterIsAScaryZoneWhenShoots = false;
    Ref<::GameObject> MainCharacterScaryZone;
    float MainCharacterScaryZoneTimer = 0.0f;
    bool weHaveToAddComponents = true;
};

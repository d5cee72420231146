#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// One roadside camera; looks at the player.
class VCXChildFixedCam : public ::Behaviour {
  public:
    Ref<::Transform> player;

    void Update() override;
};

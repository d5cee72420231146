#pragma once

#include "engine/core/Behaviour.h"

// Places a page at one of three spots.
class pageposition : public ::Behaviour {
  public:
    void Start() override;
};

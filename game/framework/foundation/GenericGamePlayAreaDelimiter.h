#pragma once

#include "engine/core/Behaviour.h"

// Marker base of the play-area bounds.
class GenericGamePlayAreaDelimiter : public ::Behaviour {
  public:
};

#pragma once

#include "engine/core/Behaviour.h"

// Marker of the minimap.
class MiniMapInformer : public ::Behaviour {
  public:
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

// Rectangle marking the world area that the map picture covers: the map plane copies its local position
// and size. It does nothing while the game runs (the colour is for showing it in an editor).
class WorldSpace : public Behaviour {
  public:
    Color GizmoColor = Color(1.0f, 1.0f, 1.0f, 0.75f);
};

#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class GameObject;

// The player's periphery in the generated city: the third-person body, the minimap with icons for the
// player, the cars, the mission targets and the characters, and beside the player's home the yard of
// doors, cupboards, loose crates and the effects console. Runs after the rest of the city is built and
// the player is placed; objects found among the roots are linked to what is added here.
class CityPeriphery {
  public:
    // `home` is where the player starts; the yard stands beside it.
    void Build(std::vector<GameObject*>& roots, const Vector3& home);
};

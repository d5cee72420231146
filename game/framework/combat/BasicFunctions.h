#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class GenericEnemyBase;
class MainCharacter;
class Transform;

namespace combat {

// Static helpers of the combat kit; never placed.
class BasicFunctions : public ::Behaviour {
  public:
    // The first main character on t's object or on one of its ancestors; none when there is none.
    static ::MainCharacter* GetParentMainCharacter(Transform* t);
    static ::GenericEnemyBase* GetParentGenericEnemyBase(Transform* t);
    // The heads-up display's first message line; nothing without a display.
    static void ShowBasicMessage(const std::string& text, float time);
    // 1, 2 or 4 by the chosen difficulty; 1 when no scene connector runs the game.
    static float GetDifficultyMultiplier();
};

}  // namespace combat

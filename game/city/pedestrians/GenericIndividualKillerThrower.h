#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/pedestrians/GenericObject.h"

class GameObject;

// Test tool: throws its four killer spheres where the screen centre points when "ShootButton" is released.
class GenericIndividualKillerThrower : public ::pedestrians::GenericObject {
  public:
    static constexpr int kSpheres = 4;
    static constexpr float kDamage = 25.0f;
    static constexpr float kThrowSpeed = 40.0f;
    static constexpr float kAimReach = 400.0f;
    static constexpr float kAhead = 0.2f;

    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;

    void StartExtended() override;
    void Update() override;

  private:
    Vector3 AimDirection();
};

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericObject.h"

class GameObject;

// Test tool: on the release of "ShootButton", throws the next of four heavy balls toward what the camera
// looks at.
class GenericTrafficVehicleKillerThrower : public ::traffic::GenericObject {
  public:
    std::vector<Ref<::GameObject>> objetctsToThrowList;
    int actualIndex = 0;

    static constexpr int kBallCount = 4;
    static constexpr float kBallMass = 100.0f;
    static constexpr float kBallDamage = 25.0f;
    static constexpr float kThrowSpeed = 40.0f;
    // A camera hit farther than this from the thrower is not aimed at.
    static constexpr float kAimRange = 400.0f;
    static constexpr float kMuzzleOffset = 0.2f;

    // Makes the balls instead of joining the traffic handler.
    void StartExtended() override;
    void Update() override;

    // The inactive balls of a thrower, each with a traffic killer and, when asked, a pedestrian killer.
    static std::vector<Ref<::GameObject>> MakeBalls(bool alsoKillsPedestrians);

  private:
    Vector3 AimDirection() const;
    void Throw(const Vector3& direction);
};

#pragma once

#include <vector>

#include "engine/math/Vector3.h"

class GameObject;

// The computer-driver course: a stadium-shaped loop of waypoints on an open floor, brake zones before the
// two bends, a few cones by the road for the obstacle rays to see, and a player-family car that drives
// itself round with the chase camera behind it. A scene names the generator "aicourse".
class AICourseScene {
  public:
    static constexpr const char* kGenerator = "aicourse";
    static constexpr float kStraightHalf = 80.0f;  // half the length of each straight
    static constexpr float kBendRadius = 45.0f;

    // The loop's waypoints in driving order, starting after the car's start on the left straight.
    static std::vector<Vector3> Waypoints();
    static void Build(std::vector<GameObject*>& roots);
};

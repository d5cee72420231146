#pragma once

class GameObject;
class IndividualPath;
class Transform;

namespace pedestrians {

// Static helpers of the pedestrian module.
class BasicFunctions {
  public:
    // The first path on `t` or its parents, walking up; none once the root is passed.
    static ::IndividualPath* GetParentIndividualPath(::Transform* t);
    // Marks `src` and every object below it that has a collider (wheels excepted) for pedestrians to ignore.
    static void AddToChildsIgnoreCollisionsWith(::Transform* src);

    // The player as pedestrians find it: "Main Camera" -> its CameraControl's player object; none when
    // absent.
    static ::GameObject* GetPlayerThroughMainCamera();
    // The warning every pedestrian part gives when the scene has no pedestrian handler.
    static void WarnNoHandler();
};

}  // namespace pedestrians

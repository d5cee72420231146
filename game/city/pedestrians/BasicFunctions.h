#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GameObject;
class GenericSafeZone;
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
    // The refuges among the direct children of `safeZone`, in child order, and their summed probability.
    static void CollectSafeZones(::Transform* safeZone, std::vector<Ref<::GenericSafeZone>>& list,
                                 float& total);
    // A refuge drawn by probability; `safeZone` itself without refuges or when none is drawn.
    static ::Transform* PickSafeZone(const std::vector<Ref<::GenericSafeZone>>& list, float total,
                                     ::Transform* safeZone);

    // The warning every pedestrian part gives when the scene has no pedestrian handler.
    static void WarnNoHandler();
};

}  // namespace pedestrians

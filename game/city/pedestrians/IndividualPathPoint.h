#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericPathPoint.h"

class GameObject;
class GenericIndividual;
class IndividualPath;

// One point of a pedestrian path; a trigger box.
class IndividualPathPoint : public ::GenericPathPoint {
  public:
    enum class cType { normal, special };

    int index = 0;
    int probability = 100;
    ::IndividualPathPoint::cType type = ::IndividualPathPoint::cType::normal;
    Ref<::IndividualPathPoint> LinkedNormalIndividualPoint;
    Ref<::IndividualPathPoint> LinkedNormalIndividualPointReverse;
    std::vector<Ref<::IndividualPathPoint>> LinkedSpecialIndividualPathPointList;
    Ref<::IndividualPath> linkedPath;
    // The player's collider is inside this point's trigger.
    bool go = false;
    Ref<::GameObject> playerObj;
    Ref<::GenericIndividual> linkedGenericIndividual;
    std::vector<Ref<::IndividualPathPoint>> LinkedTotalIndividualPathPointList;
    int totalProbability = 0;
    Vector3 originalBoxColliderSize = Vector3(1.0f, 1.0f, 1.0f);
};

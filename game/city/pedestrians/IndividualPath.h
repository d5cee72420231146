#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/BasicDefines.h"

class GenericIndividual;
class GenericIndividualPool;
class IndividualPathPoint;

// A pedestrian path; its children are its points.
class IndividualPath : public ::Behaviour {
  public:
    static inline int PATH_INDEX = 0;
    // Every pool of the scene, shared by all paths.
    static inline std::vector<::GenericIndividualPool*> GenericIndividualPoolList;

    int density = 9;
    bool autoHalfWayPoints = false;
    bool recalculatePathPivotUsingChildPoints = true;
    std::vector<Ref<::GenericIndividual>> IndividualTemplateList;
    float pointsRandomVariation = 0.0f;
    bool bidirectional = false;
    std::vector<Ref<::IndividualPathPoint>> NormalIndividualPathPointList;
    std::vector<Ref<::IndividualPathPoint>> SpecialIndividualPathPointList;
    Vector3 lastCentroid = foundation::BasicDefines::TOO_FAR_POSITION;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericIndividualPool.h"
#include "game/framework/foundation/BasicDefines.h"

class GenericIndividual;
class IndividualPathPoint;

// A pedestrian path; its children are its points. Each distinct template gets one pool of copies in the
// scene, shared by every path that lists it.
class IndividualPath : public ::Behaviour {
  public:
    static inline int PATH_INDEX = 0;
    // Every pool of the scene, shared by all paths; a pool goes when no live path links it any more.
    static inline std::vector<std::unique_ptr<::GenericIndividualPool>> GenericIndividualPoolList;

    int density = 9;
    bool autoHalfWayPoints = false;
    bool recalculatePathPivotUsingChildPoints = true;
    std::vector<Ref<::GenericIndividual>> IndividualTemplateList;
    float pointsRandomVariation = 0.0f;
    bool bidirectional = false;
    std::vector<Ref<::IndividualPathPoint>> NormalIndividualPathPointList;
    std::vector<Ref<::IndividualPathPoint>> SpecialIndividualPathPointList;
    Vector3 lastCentroid = foundation::BasicDefines::TOO_FAR_POSITION;

    void Start() override;
    void OnDestroy() override;

    // A free copy of one of this path's templates, drawn at random among the pools; none when all are in use.
    ::GenericIndividual* GetFreeGenericIndividualPool();
    void CreateHalfWayPointsToMatchDensityIfPossible();
    void CreateHalfWayPoints(::IndividualPathPoint* actualCpp);
    // Links the normal points, sorted by name, into a closed loop and renews every point's candidates.
    void CloseActualPath();
    void AutocloseThePath() { CloseActualPath(); }
    void CalculateCentroid();

    static std::vector<std::unique_ptr<::GenericIndividualPool>>& ShuffleGenericIndividualPoolList(
        std::vector<std::unique_ptr<::GenericIndividualPool>>& list);
    static std::vector<Ref<::IndividualPathPoint>>& ShuffleGenericIndividualPathPointList(
        std::vector<Ref<::IndividualPathPoint>>& list);

  private:
    void CollectPoints();
    void LinkPools();
    std::vector<::IndividualPathPoint*> NormalPointsByName();
};

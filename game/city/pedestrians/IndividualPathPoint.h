#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericPathPoint.h"

class BoxCollider;
class Collider;
class FPSPlayer;
class GameObject;
class GenericIndividual;
class IndividualPath;

// One point of a pedestrian path; a trigger box that holds at most one pedestrian, spawned while the
// camera is near and despawned once it is far.
class IndividualPathPoint : public ::GenericPathPoint {
  public:
    enum class cType { normal, special };

    static constexpr float kDrivingDistance = 200.0f;
    // Larger than any distance in the city and smaller than the distance to the parking position.
    static constexpr float kSpawnedWorkingDistance = 100000.0f;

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

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

    // One spawn or despawn step for this point; `force` is not used.
    void HandlePool(bool force);
    // A next target drawn among the candidates by their probability; none without candidates.
    ::IndividualPathPoint* GetRandomPathPoint();
    // The candidates again from the current links (the next normal point, then the special ones).
    void RebuildCandidateList();

  private:
    void SpawnIndividual();
    void DespawnIndividual();
    bool PlayerDriving();

    Ref<::BoxCollider> box_;
    Ref<::FPSPlayer> fps_;
};

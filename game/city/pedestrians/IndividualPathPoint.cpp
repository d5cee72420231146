/*
 * Fills one path point with a pedestrian while the camera is near and empties it when the camera
 * is far, and draws the next target for walkers. Awake builds the weighted candidate list and
 * keeps the collider's size; Start registers the point with the handler and finds the player. From
 * then on each HandlePool call makes at most one change, spawning or despawning, based on
 * distance, on whether the player drives, and on the go flag that the trigger callbacks keep. The
 * copies come from the linked path's pools and are switched off, not destroyed, so they can be
 * used again.
 */
#include "game/city/pedestrians/IndividualPathPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"
#include "game/player/FPSPlayer.h"

REGISTER_ENUM(IndividualPathPoint::cType, "normal", "special");
REGISTER_COMPONENT(IndividualPathPoint, GenericPathPoint) {
    FIELDS(index, probability, type, LinkedNormalIndividualPoint, LinkedNormalIndividualPointReverse,
           LinkedSpecialIndividualPathPointList, linkedPath, go, playerObj, linkedGenericIndividual,
           LinkedTotalIndividualPathPointList, totalProbability, originalBoxColliderSize);
}

namespace {

constexpr const char* kPlayerTag = "Player1";

}  // namespace

void IndividualPathPoint::Awake() {
    RebuildCandidateList();
    if (Renderer* r = GetComponent<Renderer>()) r->SetEnabled(false);
    box_ = GetComponent<BoxCollider>();
    // Must be read before the first HandlePool, which overwrites the box's size and computes it
    // from this value.
    if (box_) originalBoxColliderSize = box_->size;
    // A point stays a static trigger box: the physics reports static triggers against the pedestrians'
    // controllers and the player's touch sphere, and a body on each of the city's thousands of points
    // would cost milliseconds a frame. A body the scene gave a point is held still.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
}

void IndividualPathPoint::Start() {
    if (IndividualHandler* handler = IndividualHandler::Singleton.get())
        handler->individualPathPointList.emplace_back(this);
    else
        pedestrians::BasicFunctions::WarnNoHandler();
    if (!playerObj) playerObj = pedestrians::BasicFunctions::GetPlayerThroughMainCamera();
    if (playerObj) fps_ = playerObj->GetComponent<FPSPlayer>();
}

// totalProbability is a cached sum, so this must run again after a link or a candidate's
// probability changes. Null links are left out and add no weight.
void IndividualPathPoint::RebuildCandidateList() {
    LinkedTotalIndividualPathPointList.clear();
    totalProbability = 0;
    auto add = [this](IndividualPathPoint* candidate) {
        if (!candidate) return;
        LinkedTotalIndividualPathPointList.emplace_back(candidate);
        totalProbability += candidate->probability;
    };
    add(LinkedNormalIndividualPoint.get());
    for (const Ref<IndividualPathPoint>& special : LinkedSpecialIndividualPathPointList) add(special.get());
}

void IndividualPathPoint::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag(kPlayerTag)) go = true;
}

void IndividualPathPoint::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag(kPlayerTag)) go = false;
}

IndividualPathPoint* IndividualPathPoint::GetRandomPathPoint() {
    if (LinkedTotalIndividualPathPointList.empty()) return nullptr;
    // The draw lies in 0 to totalProbability - 1, and the first candidate whose running sum
    // exceeds it wins. With weights 25 and 75, a draw of 24 gives the first and 25 gives the
    // second. A weight of 0 never raises the sum, so it cannot win here.
    const int r = totalProbability > 0 ? Random::Range(0, totalProbability) : 0;
    int sum = 0;
    for (const Ref<IndividualPathPoint>& candidate : LinkedTotalIndividualPathPointList) {
        if (!candidate) continue;
        sum += candidate->probability;
        if (sum > r) return candidate.get();
    }
    // Reached when no sum exceeds the draw, as when all weights are 0; the first candidate then
    // serves.
    return LinkedTotalIndividualPathPointList.front().get();
}

// The player standing in an empty point keeps it empty, but does not keep a pedestrian from going.
void IndividualPathPoint::HandlePool(bool /*force*/) {
    const Camera* reference = WeAreTheMainCamera::RealCamera();
    if (!reference) return;
    if (linkedPath) {
        if (auto* box = GetComponent<BoxCollider>())
            box->size = Vector3(originalBoxColliderSize.x,
                                originalBoxColliderSize.y + linkedPath->pointsRandomVariation,
                                originalBoxColliderSize.z);
    }
    // A pedestrian may have been switched off elsewhere, for instance when its body was removed.
    // Dropping the link first lets this same pass spawn a new one.
    if (linkedGenericIndividual && !linkedGenericIndividual->gameObject()->activeSelf())
        linkedGenericIndividual = nullptr;
    if (!linkedPath) return;
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    const float d = Vector3::Distance(reference->transform()->position(), transform()->position());
    // On foot without a handler the reach is 0, so nothing spawns and a held pedestrian goes.
    const float reach = PlayerDriving() ? kDrivingDistance : (handler ? handler->workingDistance : 0.0f);
    if (!linkedGenericIndividual) {
        if (!go && d < reach) SpawnIndividual();
    } else if (d >= reach) {
        DespawnIndividual();
    }
}

void IndividualPathPoint::SpawnIndividual() {
    const float variation = linkedPath->pointsRandomVariation;
    // The sideways shift lies within the variation on either side, along the point's own right
    // axis.
    const Vector3 offset = transform()->right() * Random::Range(-variation, variation);
    GenericIndividual* copy = linkedPath->GetFreeGenericIndividualPool();
    if (!copy) return;
    copy->manualWorkingDistance = kSpawnedWorkingDistance;
    copy->InitialiseIndividual(this, offset);
}

void IndividualPathPoint::DespawnIndividual() {
    // Needs a linked pedestrian, which HandlePool has checked. The link is cleared last because it
    // is the way to the copy.
    linkedGenericIndividual->gameObject()->SetActive(false);
    linkedGenericIndividual = nullptr;
}

bool IndividualPathPoint::PlayerDriving() {
    // Looks again for as long as no FPSPlayer has been found; without one the player counts as
    // being on foot.
    if (!fps_ && playerObj) fps_ = playerObj->GetComponent<FPSPlayer>();
    return fps_ && fps_->driving;
}

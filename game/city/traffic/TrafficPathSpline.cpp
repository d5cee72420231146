/*
 * Moves a lane's traffic as a row of slots travelling along a spline, where a slot can hold one
 * pooled car. Create builds the spline from the linked points, makes the slots on a first build
 * and runs warm-up passes; from then on FixedUpdate drives UpdateSpline while the lane is active.
 * A pass claims or frees a car by the slot's distance from the camera, then sets its throttle,
 * advances it and puts it on the ground. Slot state is spread over parallel lists sharing one
 * index, so these lists must keep equal lengths.
 */
#include "game/city/traffic/TrafficPathSpline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Debug.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficPathRoad.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(TrafficPathSpline, Behaviour) {
    FIELDS(movementSpline, linkedPath, lengthList, speedList, speedListMultiplier, positionList,
           linkedGenericTrafficVehicleList, positionListTransform, positionListLastY,
           positionListLastTerrainNormal, updateTimerList, rayCastingTimerList, firstTImeHereCounterList,
           stepPointsList, splineExtraSpeed, numPoints, points, distances, Length, p0n, p1n, p2n, p3n, i, P0,
           P1, P2, P3, smoothRoute, debugEnabled, active, playerObj3, fps3, appear);
    METHODS(delayappear, delaypath);
}

namespace {

constexpr int kMinSamplesBase = 100;  // samples per segment come from at least this many points
constexpr float kDefaultExtraSpeed = 0.025f;
constexpr float kStepSpeedScale = 400.0f;  // step mode: extra speed = 400 / length x steps / 200
constexpr float kStepSpeedSteps = 200.0f;
constexpr float kStepPointMerge = 0.25f;  // a candidate this close to a step point is dropped
constexpr float kOpenLaneEnd = 2.0f;      // an open lane stops collecting this close to its end
constexpr int kWarmUpPasses = 20;
constexpr float kSpeedFactor = 50.0f;
constexpr float kNearDistance = 200.0f;  // beyond this far cars hurry round their lane
constexpr float kFarMaxSpeed = 5000.0f;
constexpr float kHardStop = 10000.0f;  // throttle lost per second when the car must stop now
constexpr float kNoThingInTheWay = 999999.0f;
constexpr float kNoGroundYet = 99999.0f;     // the last height before any ground was found
constexpr float kDropWithoutGround = 1.5f;   // below the lane when no ground has been found
constexpr float kDropWithoutTerrain = 3.0f;  // below the lane when ground placement is off
constexpr float kLowestHit = -99999.0f;
constexpr float kAppearRearm = 3.0f;
constexpr float kTaxiGate = 1.0f;
const Vector3 kMarkerScale(1.0f, 1.0f, 2.0f);
constexpr const char* kTaxiLaneTag = "taxipath";
constexpr const char* kTaxiTag = "taxi";

// Brings v into the range from 0 up to length: with length 10, 23 gives 3 and -3 gives 7. fmod
// keeps the sign of v, which is why a negative result is shifted up. A length of zero or less
// gives 0.
float Wrap(float v, float length) {
    if (length <= 0.0f) return 0.0f;
    v = std::fmod(v, length);
    return v < 0.0f ? v + length : v;
}

}  // namespace

// ---- hooks ----

void TrafficPathSpline::OnEnable() {
    linkedPath = GetComponent<TrafficVehiclePath>();
    FindPlayer();
    taxiLane_ = gameObject()->CompareTag(kTaxiLaneTag);
    // A taxi lane is switched on and off by delaypath. Another lane is active at once and uses
    // delayappear to let new cars in again.
    if (taxiLane_) {
        StartRoutine("delaypath", delaypath());
    } else {
        active = true;
        StartRoutine("delayappear", delayappear());
    }
}

void TrafficPathSpline::FixedUpdate() {
    if (!active) return;
    // An ordinary lane stands still while the player is missing or has no velocity; a taxi lane
    // moves regardless of both.
    if (taxiLane_ || (fps3 && fps3->velocity)) UpdateSpline(false);
}

// Clears the flag that FillOrFree sets when it places a car. A refused slot clears it as well, so
// this matters when no empty slot in range comes along to do so.
Routine TrafficPathSpline::delayappear() {
    for (;;) {
        co_await WaitForSeconds(kAppearRearm);
        appear = false;
    }
}

// Repeats a two-second cycle: the lane is active for the first second, and for the second one only
// if taxinear was set when the cycle began. With taxinear unset the lane therefore runs one second
// in two.
Routine TrafficPathSpline::delaypath() {
    for (;;) {
        active = true;
        const bool near = fps3 && fps3->taxinear;
        co_await WaitForSeconds(kTaxiGate);
        active = near;
        co_await WaitForSeconds(kTaxiGate);
    }
}

// ---- building ----

bool TrafficPathSpline::Create(bool firstTime, TrafficVehiclePath* path, float pathVehicledensity,
                               const std::vector<TrafficVehiclePathPoint*>& list, std::string /*zone*/) {
    linkedPath = path;
    // Read here as well as in OnEnable, because the warm-up passes below reach FillOrFree, which
    // depends on it.
    taxiLane_ = gameObject()->CompareTag(kTaxiLaneTag);
    const int n = static_cast<int>(list.size());
    const int c = std::max(kMinSamplesBase, n);
    // The sample count is settled by the first build: 40 points count as 100, so a precision of 2
    // gives 200 samples. Later calls refill the same spline, even if the number of points has
    // changed.
    if (!splineBuilt_) {
        movementSpline =
            GenericSplineFunction(static_cast<int>(path->splinePrecission * static_cast<float>(c)));
        splineBuilt_ = true;
    }
    movementSpline.Clear();
    const std::vector<TrafficVehiclePathPoint*> ring = WalkRing(list);
    // With no usable points this still reports success, but leaves the spline empty and makes no
    // slots.
    if (ring.empty()) return true;
    if (!path->useStepSplinePoints) {
        splineExtraSpeed = kDefaultExtraSpeed;
        std::vector<Vector3> keys;
        for (TrafficVehiclePathPoint* p : ring) keys.push_back(p->transform()->position());
        BuildKeyPoints(keys, path->closedPath);
    } else {
        const std::vector<Vector3> steps = StepPoints(ring, path->closedPath);
        if (path->showDebugStepPoints) ShowStepPoints(steps);
        BuildKeyPoints(steps, path->closedPath);
        // Adds up the legs between the steps and the one from the last back to the first. With a
        // sum of 200 and 50 steps the extra speed is 400 / 200 x 50 / 200 = 0.5.
        float s = 0.0f;
        for (size_t k = 0; k + 1 < steps.size(); ++k) s += Vector3::Distance(steps[k], steps[k + 1]);
        if (steps.size() > 1) s += Vector3::Distance(steps.back(), steps.front());
        // A lane of no length keeps the default rather than dividing by zero.
        splineExtraSpeed = s > 0.0f ? kStepSpeedScale / s * static_cast<float>(steps.size()) / kStepSpeedSteps
                                    : kDefaultExtraSpeed;
    }
    foundation::BasicFunctions::CreateContainerIfNotExists("_DEBUG");
    // A rebuild that is not the first keeps its existing slots; creating them again would append a
    // second set to the lists.
    if (firstTime && pathVehicledensity > 0.0f) CreateSlots(pathVehicledensity);
    // Forced passes take the distance as 0 and ignore the placement timers. Several are needed
    // because an ordinary lane refuses the empty slot after one it has filled: of three empty
    // slots the first pass fills the first and third, the second pass refuses the middle one, and
    // the third fills it, if the pool has cars.
    for (int k = 0; k < kWarmUpPasses; ++k) UpdateSpline(true);
    return true;
}

// Picks the point whose reverse link and list successor lie farthest apart. A tie keeps the
// earlier one: distances 4, 9, 9 give index 1. As best starts below zero, a point with distance 0
// can still be chosen; a list of nulls gives index 0.
int TrafficPathSpline::RingStart(const std::vector<TrafficVehiclePathPoint*>& list) {
    const std::string& lane = gameObject()->name();
    float best = -1.0f;
    int start = 0;
    for (size_t k = 0; k < list.size(); ++k) {
        TrafficVehiclePathPoint* p = list[k];
        if (!p) {
            Debug::Log("NULL trafficVehiclePathPointList " + std::to_string(k));
            continue;
        }
        const bool last = k + 1 == list.size();
        TrafficVehiclePathPoint* next = list[last ? 0 : k + 1];
        float d = 0.0f;
        if (!p->LinkedNormalPathPointReverse)
            Debug::Log(lane + " has some problem with the LinkedNormalPathPointReverse " +
                       (last ? "B" : "A") + " for " + std::to_string(k));
        else if (next)
            d = Vector3::Distance(p->LinkedNormalPathPointReverse->transform()->position(),
                                  next->transform()->position());
        if (d > best) {
            best = d;
            start = static_cast<int>(k);
        }
    }
    return start;
}

// Collects the lane's points by following their forward links, so the order comes from the links
// and not from the list. The list supplies the start and the upper bound. A missing link ends the
// ring early with the points found so far.
std::vector<TrafficVehiclePathPoint*> TrafficPathSpline::WalkRing(
    const std::vector<TrafficVehiclePathPoint*>& list) {
    std::vector<TrafficVehiclePathPoint*> ring;
    if (list.empty()) return ring;
    TrafficVehiclePathPoint* start = list[static_cast<size_t>(RingStart(list))];
    if (!start) return ring;
    const std::string& lane = gameObject()->name();
    TrafficVehiclePathPoint* p = start;
    // Every point can be visited once: a chain that loops back into itself short of the start would
    // otherwise be followed for ever.
    const size_t bound = list.size();
    do {
        ring.push_back(p);
        TrafficVehiclePathPoint* next = p->LinkedNormalPathPoint.get();
        if (!next) {
            Debug::Log(lane + " has some problem with the LinkedNormalPathPoint A for " +
                       p->gameObject()->name());
            break;
        }
        p = next;
        // p is already the next point here. With three listed points linked A, B, C and back to B,
        // the ring holds three when p is B again, so the walk stops instead of circling between B
        // and C.
        if (ring.size() >= bound && p != start) {
            Debug::LogError("TrafficVehiclePath " + lane + ": its points never lead back to " +
                            start->gameObject()->name() + "; the lane ends after " +
                            std::to_string(ring.size()) + " points");
            break;
        }
    } while (p != start);
    return ring;
}

// Passes true with the final point only. A closed lane adds its first key again as that final
// point, so A, B, C goes in as A, B, C, A; an open lane ends at C.
void TrafficPathSpline::BuildKeyPoints(const std::vector<Vector3>& keys, bool closed) {
    if (keys.empty()) return;
    for (size_t k = 0; k + 1 < keys.size(); ++k) movementSpline.AddPoint(keys[k], false);
    if (closed) {
        movementSpline.AddPoint(keys.back(), false);
        movementSpline.AddPoint(keys.front(), true);
    } else {
        movementSpline.AddPoint(keys.back(), true);
    }
}

// Resamples the ring at even distances along a smooth curve. It fills points, distances and Length
// first, because GetRoutePosition reads them for each sample.
std::vector<Vector3> TrafficPathSpline::StepPoints(const std::vector<TrafficVehiclePathPoint*>& ring,
                                                   bool closed) {
    const size_t size = ring.size();
    numPoints = static_cast<int>(size);
    // The extra entry repeats the first point, so the closing leg has a length too. A square with
    // sides of 10 gives distances 0, 10, 20, 30, 40 and a Length of 40.
    points.assign(size + 1, Vector3::zero);
    distances.assign(size + 1, 0.0f);
    float sum = 0.0f;
    for (size_t k = 0; k <= size; ++k) {
        points[k] = ring[k % size]->transform()->position();
        if (k > 0) sum += Vector3::Distance(points[k - 1], points[k]);
        distances[k] = sum;
    }
    Length = distances.back();
    std::vector<Vector3> steps;
    // Besides skipping unsmoothed routes, this keeps the stride below positive: a zero stride
    // would keep the loop from ending. An empty result adds no key points to the spline.
    if (!smoothRoute || Length <= 0.0f || linkedPath->subStepPointsNumber <= 0) return steps;
    const float stride = Length / static_cast<float>(linkedPath->subStepPointsNumber);
    const Vector3 end = points[size - 1];
    Vector3 previous = points[0];
    for (float d = 0.0f; d < Length; d += stride) {
        // Samples lie one unit ahead of d: a Length of 100 with 50 sub-steps gives a stride of 2
        // and samples at 1, 3, 5 up to 99. With a stride under 1 the last samples pass the end,
        // and GetRoutePosition wraps them to the start.
        const Vector3 q = GetRoutePosition(d + 1.0f);
        // The route data includes the leg back to the start. An open lane has to stop near its
        // last real point, or its steps would run back along that leg.
        if (!closed &&
            (Vector3::Distance(previous, end) < kOpenLaneEnd || Vector3::Distance(q, end) < kOpenLaneEnd))
            break;
        previous = q;
        // The new sample is compared with the whole list, not just its neighbour, so samples that
        // wrap round onto the first steps are dropped too.
        bool near = false;
        for (const Vector3& s : steps)
            if (Vector3::Distance(s, q) < kStepPointMerge) {
                near = true;
                break;
            }
        if (!near) steps.push_back(q);
    }
    return steps;
}

void TrafficPathSpline::ShowStepPoints(const std::vector<Vector3>& steps) {
    // Removes the cylinders of an earlier build, so that old step points do not stand among the
    // new ones.
    for (const Ref<GameObject>& old : stepPointsList)
        if (old) Object::Destroy(old.get());
    stepPointsList.clear();
    GameObject* root = foundation::BasicFunctions::CreateContainerIfNotExists("_STEP_POINTS");
    GameObject* holder = GameObject::Create(gameObject()->name() + "_StepSpline");
    holder->transform()->SetParent(root->transform(), false);
    for (size_t k = 0; k < steps.size(); ++k) {
        GameObject* cylinder = GameObject::Create("StepPoint_" + std::to_string(k));
        cylinder->transform()->SetParent(holder->transform(), false);
        cylinder->transform()->SetPosition(steps[k]);
        cylinder->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cylinder));
        cylinder->AddComponent<MeshRenderer>();
        stepPointsList.push_back(cylinder);
    }
}

// The density is the number of slots, not cars per unit of length. A density of 4 on a spline of
// 200 puts slots at 0, 50, 100 and 150. A fraction rounds up: 2.5 gives three slots, spaced 0.4 of
// the length apart.
void TrafficPathSpline::CreateSlots(float density) {
    GameObject* debugRoot = foundation::BasicFunctions::CreateContainerIfNotExists("_DEBUG");
    const std::string holderName = gameObject()->name() + "_debug";
    Transform* holder = debugRoot->transform()->Find(holderName);
    if (!holder) {
        GameObject* created = GameObject::Create(holderName);
        created->transform()->SetParent(debugRoot->transform(), false);
        holder = created->transform();
    }
    const float total = static_cast<float>(movementSpline.TotalLength());
    for (int n = 1; static_cast<float>(n - 1) < density; ++n) {
        const float m = total / density * static_cast<float>(n - 1);
        GameObject* marker =
            GameObject::Create(gameObject()->name() + "_pathVehicledensity_" + std::to_string(n));
        marker->transform()->SetParent(holder, false);
        marker->transform()->SetLocalScale(kMarkerScale);
        const Vector3 at = movementSpline.GetPoint(m);
        marker->transform()->SetPosition(at);
        // Only the mesh is for debugging. The marker itself is needed in normal play, since its
        // transform holds the slot's pose for MoveAlong and PlaceOnGround.
        if (debugEnabled) {
            marker->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
            marker->AddComponent<MeshRenderer>();
        }
        // Adds one entry to each per-slot list. A new per-slot list must be extended here too, or
        // indexing it by slot would run past its end.
        positionListTransform.push_back(marker->transform());
        positionListLastTerrainNormal.push_back(Vector3::forward);
        positionListLastY.push_back(kNoGroundYet);
        lengthList.push_back(m);
        speedList.push_back(0.0f);
        speedListMultiplier.push_back(0.0f);
        updateTimerList.push_back(0.0f);
        rayCastingTimerList.push_back(0.0f);
        // Gives the slot one second of moving a car during which GroundRotation turns it at once
        // instead of easing.
        firstTImeHereCounterList.push_back(1.0f);
        positionList.push_back(at);
        linkedGenericTrafficVehicleList.push_back(Ref<GenericTrafficVehicle>());
    }
}

// Called again on each pass that has a camera, so a player who appears after the lane was enabled
// is still picked up. Once the component is found, the call returns at once.
void TrafficPathSpline::FindPlayer() {
    if (fps3) return;
    if (!playerObj3) playerObj3 = traffic::BasicFunctions::GetPlayerThroughMainCamera();
    if (playerObj3) fps3 = playerObj3->GetComponent<FPSPlayer>();
}

// ---- the step ----

void TrafficPathSpline::UpdateSpline(bool force) {
    if (!TrafficVehicleHandler::Singleton || !linkedPath) return;
    Camera* camera = Camera::main();
    // Ordinary passes prefer the real camera and fall back on the main one; forced passes use the
    // main one. With neither, the whole pass is skipped.
    if (!force)
        if (Camera* real = WeAreTheMainCamera::RealCamera()) camera = real;
    if (!camera) return;
    FindPlayer();
    const float dt = Time::deltaTime();
    const Vector3 eye = camera->transform()->position();
    for (int s = 0; s < SlotCount(); ++s) {
        // Uses the slot's position from the previous move, or from its creation, since this pass
        // has not moved it yet.
        const float distance = force ? 0.0f : Vector3::Distance(eye, positionList[static_cast<size_t>(s)]);
        if (!FillOrFree(s, distance, force)) {
            // FillOrFree also returns false for a slot in range that got no car. That slot waits
            // where it is; one out of range goes on coasting.
            if (!force && distance >= static_cast<float>(TrafficVehicleHandler::Singleton->WorkingDistance()))
                CoastOutOfRange(s, dt);
            continue;
        }
        GenericTrafficVehicle* v = linkedGenericTrafficVehicleList[static_cast<size_t>(s)].get();
        if (!v || !(v->GetSplineMovementAllowed() || force)) continue;
        Throttle(s, v, dt);
        Advance(s, v, distance, dt);
        PlaceOnGround(s, v, distance, force, dt);
        // The timers run down only in passes that move a car. An update interval of 0.05 with
        // steps of 0.02 falls to 0.03, 0.01 and -0.01, so the car is placed on every third pass.
        updateTimerList[static_cast<size_t>(s)] -= dt;
        rayCastingTimerList[static_cast<size_t>(s)] -= dt;
        firstTImeHereCounterList[static_cast<size_t>(s)] -= dt;
    }
}

// False when the slot has nothing to move this pass.
bool TrafficPathSpline::FillOrFree(int slot, float distance, bool force) {
    const size_t k = static_cast<size_t>(slot);
    TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    Ref<GenericTrafficVehicle>& held = linkedGenericTrafficVehicleList[k];
    // A copy that another slot has taken since is no longer this slot's.
    if (held && held->linkedTrafficVehiclePath.get() != linkedPath.get()) held = nullptr;
    // In range, the slot keeps its car or tries to claim one. Otherwise it falls through to the
    // release below.
    if (distance < static_cast<float>(handler->WorkingDistance())) {
        if (held) return true;
        GenericTrafficVehicle* v = linkedPath->GetFreeGenericTrafficVehiclePool(force);
        // On ordinary lanes appear spaces out new cars: placing one sets it, and the next empty
        // slot in range is refused and clears it. Taxi lanes ignore it.
        const bool place = v && (taxiLane_ || !appear);
        if (place) {
            if (!taxiLane_) appear = true;
            // Must run before the link is overwritten, as the link is how the earlier lane is
            // found. That lane may be this one: the ownership check above could not tell two slots
            // of the same lane apart, so both would go on moving the car.
            if (TrafficVehiclePath* previous = v->linkedTrafficVehiclePath.get())
                if (previous->TrafficPathSpline) previous->TrafficPathSpline->Release(v);
            // Activation is what takes the copy out of the pool's free ones; left inactive, it
            // could be handed to another slot.
            v->gameObject()->SetActive(true);
            v->canBeEnabled = true;
            // Without this link the ownership check above would drop the car on the next pass.
            v->linkedTrafficVehiclePath = linkedPath;
            held = v;
            return true;
        }
        if (!taxiLane_) appear = false;
        // The car was offered but refused, so it is left inactive and unlinked, free for another
        // request.
        if (v) {
            v->gameObject()->SetActive(false);
            v->canBeEnabled = false;
            v->linkedTrafficVehiclePath = nullptr;
        }
        return false;
    }
    // Out of range the car goes back to the pool by being deactivated, unless outofPathVehicle is
    // set. Such a car stays in its slot, and the true result lets the pass go on moving it.
    if (held && !held->outofPathVehicle) {
        held->gameObject()->SetActive(false);
        held->canBeEnabled = false;
        held = nullptr;
    }
    return static_cast<bool>(held);
}

// Empties just the slots. The car's active flag and link are left alone, because the slot that
// claims it sets them right after.
void TrafficPathSpline::Release(const GenericTrafficVehicle* vehicle) {
    for (Ref<GenericTrafficVehicle>& held : linkedGenericTrafficVehicleList)
        if (held.get() == vehicle) held = nullptr;
}

// Keeps the slot's throttle as a fraction from 0 to 1, which Advance multiplies into the speed. An
// acceleration of 0.5 takes it from rest to full in two seconds.
void TrafficPathSpline::Throttle(int slot, GenericTrafficVehicle* v, float dt) {
    float& throttle = speedListMultiplier[static_cast<size_t>(slot)];
    if (v->CanBeMovedBySpline()) {
        throttle += v->impostorAceleration * dt;
    } else {
        const TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
        // With nothing detected the gap is set to a huge value, so a normal brake limit selects
        // the gentle deceleration.
        const float gap = v->lastDetectedThing ? Vector3::Distance(v->transform()->position(),
                                                                   v->lastDetectedThing->position())
                                               : kNoThingInTheWay;
        const float limit = handler->useGlobalSuperBrake ? handler->globalMaxDistanceBeforeEnableSuperBrake
                                                         : v->maxDistanceBeforeEnableSuperBrake;
        // The hard stop takes 200 off in a step of 0.02 seconds, so the clamp below brings the
        // throttle to zero in one pass.
        throttle -= (gap < limit ? kHardStop : v->impostorDeceleration) * dt;
    }
    throttle = Mathf::Clamp01(throttle);
}

void TrafficPathSpline::Advance(int slot, GenericTrafficVehicle* v, float distance, float dt) {
    const size_t k = static_cast<size_t>(slot);
    float& speed = speedList[k];
    // Without a player the speed keeps its last value. With the default extra speed, full throttle
    // and both multipliers at 1, a near car with a maximum of 10 moves at 0.025 x 50 x 10 = 12.5
    // units per second, and a far one at 6250. Cars tagged as taxis keep the near speed at any
    // distance.
    if (fps3) {
        const bool near = distance < kNearDistance || v->gameObject()->CompareTag(kTaxiTag);
        speed = splineExtraSpeed * kSpeedFactor * (near ? v->impostorMaxSpeed : kFarMaxSpeed) *
                speedListMultiplier[k] * linkedPath->CarsSpeedMultiplier *
                TrafficVehicleHandler::Singleton->GlobalCarsSpeedMultiplier;
    }
    v->actualImpostorSpeed = speed;
    v->actualImpostorAcceleration = speedListMultiplier[k];
    const Vector3 dir = MoveAlong(slot, dt);
    // A car that stood still keeps its last direction rather than getting a zero vector.
    if (dir != Vector3::zero) v->moveDirection = dir;
}

// A slot beyond the working distance has let its car go; it keeps the speed it had and goes on round
// its lane, so that it comes back into range for a car. Left standing, every slot would in the end wait
// out of range, and a player who stands still would see the roads round him empty. A slot that never
// held a car has no speed and stays where it is.
void TrafficPathSpline::CoastOutOfRange(int slot, float dt) {
    if (speedList[static_cast<size_t>(slot)] > 0.0f) MoveAlong(slot, dt);
}

// Moves the slot and its marker on by its speed; gives the direction it moved in (zero when it stood).
Vector3 TrafficPathSpline::MoveAlong(int slot, float dt) {
    const size_t k = static_cast<size_t>(slot);
    const float total = static_cast<float>(movementSpline.TotalLength());
    float& length = lengthList[k];
    length += speedList[k] * dt;
    // Carries the overshoot past the end: 103 on a spline of 100 becomes 3. Open lanes start again
    // from the beginning in the same way. An empty spline holds the slot at 0.
    if (length >= total) length = total > 0.0f ? Wrap(length, total) : 0.0f;
    positionList[k] = movementSpline.GetPoint(length);
    Transform* marker = positionListTransform[k].get();
    // The marker still stands at its old position here, so the direction has to be taken before it
    // is moved.
    const Vector3 dir = (positionList[k] - marker->position()).normalized();
    marker->SetPositionAndRotation(positionList[k],
                                   dir != Vector3::zero ? Quaternion::LookRotation(dir) : marker->rotation());
    return dir;
}

void TrafficPathSpline::PlaceOnGround(int slot, GenericTrafficVehicle* v, float distance, bool force,
                                      float dt) {
    const size_t k = static_cast<size_t>(slot);
    // The marker moves in each pass, but the car's own transform follows only when its timer has
    // run out or the pass is forced.
    if (!(updateTimerList[k] <= 0.0f || force)) return;
    const TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    // The setting is a percentage of the car's own working distance: 50 with a distance of 300
    // makes cars beyond 150 use the y interval instead of x.
    const bool far =
        distance > handler->workingDistancePercetangeToApplyRange / 100.0f * v->GetWorkingDistance();
    updateTimerList[k] = far ? handler->timeRangeBetweenUpdates.y : handler->timeRangeBetweenUpdates.x;
    Transform* marker = positionListTransform[k].get();
    // GroundHeight is also called when only normals are wanted, because its ray cast refreshes the
    // normal too. It has to come before GroundRotation, which reads that normal.
    const float height = handler->setToTerrainPosition || handler->setToTerrainNormals
                             ? GroundHeight(slot, v, force)
                             : marker->position().y - kDropWithoutTerrain;
    const Vector3 m = marker->position();
    v->transform()->SetPositionAndRotation(Vector3(m.x, height, m.z), GroundRotation(slot, v, force, dt));
}

// The car's turn on the ground: the marker's, or with the lanes that follow the ground's slope, eased
// toward the ground's normal.
Quaternion TrafficPathSpline::GroundRotation(int slot, const GenericTrafficVehicle* v, bool force, float dt) {
    const size_t k = static_cast<size_t>(slot);
    const TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    Transform* marker = positionListTransform[k].get();
    if (!handler->setToTerrainNormals) return marker->rotation();
    Transform* lane = transform();
    const Vector3 normal = positionListLastTerrainNormal[k];
    Quaternion base = v->transform()->rotation();
    const Vector3 c = Vector3::Cross(lane->right(), normal);
    // The product is zero when the normal lies along the lane's right axis. There is no direction
    // to look in then, so the car's present rotation serves as the base.
    if (c != Vector3::zero)
        base = Quaternion::Slerp(lane->rotation(), Quaternion::LookRotation(c, normal), Time::time());
    // The slope comes first and the marker's heading is applied within it, so the car turns about
    // the tilted up axis.
    const Quaternion target = base * Quaternion::AngleAxis(marker->eulerAngles().y, Vector3::up);
    if (force || firstTImeHereCounterList[k] > 0.0f) return target;
    // Covers part of the remaining turn at each placement: a facing speed of 5 with a step of 0.02
    // closes a tenth of it.
    return Quaternion::Slerp(v->transform()->rotation(), target, handler->normalFacingSpeed * dt);
}

// The highest ground under the slot that is no traffic car (and, for lanes that ask, is marked as road).
// Triggers never count: an invisible zone over the road must not lift the cars onto it.
float TrafficPathSpline::GroundHeight(int slot, GenericTrafficVehicle* v, bool force) {
    const size_t k = static_cast<size_t>(slot);
    const TrafficVehicleHandler* handler = TrafficVehicleHandler::Singleton.get();
    Transform* marker = positionListTransform[k].get();
    // Ray casts have their own timer, so a placement between two casts reuses the stored height
    // and normal.
    if (rayCastingTimerList[k] <= 0.0f || force) {
        rayCastingTimerList[k] = handler->timeRangeBetweenRayCasting;
        const Vector3 origin = marker->position() - transform()->forward() * v->offsetToFaceNormals;
        float top = kLowestHit;
        const RaycastHit* best = nullptr;
        const std::vector<RaycastHit> hits =
            Physics::RaycastAll(origin, Vector3::down, Mathf::Infinity, Physics::kDefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore);
        // Goes through the whole list and keeps the highest accepted hit, so the order of the hits
        // does not matter.
        for (const RaycastHit& hit : hits) {
            Transform* t = hit.transform();
            if (!t) continue;
            // Lanes with this setting accept marked road and nothing else, which makes the vehicle
            // test unnecessary. Other lanes skip hits that belong to a traffic vehicle, or a car
            // could be lifted onto its own roof.
            if (linkedPath->useTrafficRoadComponent) {
                if (!t->gameObject()->GetComponent<TrafficPathRoad>()) continue;
            } else if (traffic::BasicFunctions::GetParentTrafficGenericVehicle(t)) {
                continue;
            }
            if (hit.point.y > top) {
                top = hit.point.y;
                best = &hit;
            }
        }
        // When no hit was accepted, the previous height and normal stay in force.
        if (best) {
            if (handler->setToTerrainPosition) positionListLastY[k] = best->point.y;
            if (handler->setToTerrainNormals) positionListLastTerrainNormal[k] = best->normal;
        }
    }
    // The exact comparison works because the start value is stored unchanged. Once replaced, the
    // fallback height stays until a cast stores a real one.
    if (positionListLastY[k] == kNoGroundYet)
        positionListLastY[k] = marker->position().y - kDropWithoutGround;
    return positionListLastY[k];
}

// ---- step mode route ----

Vector3 TrafficPathSpline::GetRoutePosition(float dist) {
    // Relies on StepPoints having filled the route data; before that it gives the zero vector.
    if (numPoints <= 0 || distances.size() < 2) return Vector3::zero;
    if (Length == 0.0f) Length = distances.back();
    dist = Wrap(dist, Length);
    // Finds the leg that contains dist. On the square with sides of 10, a dist of 25 stops at idx
    // 3, so the leg runs from point 2 to point 3 and i is 0.5.
    size_t idx = 1;
    while (idx + 1 < distances.size() && distances[idx] < dist) ++idx;
    const int n = numPoints;
    p1n = static_cast<int>(idx) - 1;
    p2n = static_cast<int>(idx);
    // The outer neighbours wrap round the ring. With four points, p1n = 0 gives p0n = 3. On the
    // closing leg p2n is 4, the repeated first point, so p3n becomes 1 and not 0.
    p0n = ((p1n - 1) % n + n) % n;
    p3n = (p2n + 1) % n;
    // Two points at the same place make a leg of no length; i is then 0 instead of a division by
    // zero.
    const float span = distances[idx] - distances[idx - 1];
    i = span > 0.0f ? (dist - distances[idx - 1]) / span : 0.0f;
    P1 = points[static_cast<size_t>(p1n)];
    P2 = points[static_cast<size_t>(p2n)];
    if (!smoothRoute) return Vector3::Lerp(P1, P2, i);
    P0 = points[static_cast<size_t>(p0n)];
    P3 = points[static_cast<size_t>(p3n)];
    return CatmullRom(P0, P1, P2, P3, i);
}

// Uniform Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 shape the slopes
// there. For evenly spaced values 0, 1, 2, 3, a t of 0.5 gives 1.5.
Vector3 TrafficPathSpline::CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                      const Vector3& p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * (t * t * t));
}

/*
 * Runs a traffic vehicle's stay in the scene: enabling sets its speed, lane offset and look, and
 * disabling gives back its place in the shared counts. Cars are counted in the player's
 * trafficcars, taxis in a static counter that drives taxinear, and the object's tag decides which
 * of the two applies. The counts outlive a single ride, so each enabling has to be matched by one
 * disabling. Derived classes add their behaviour through the Extended hooks.
 */
#include "game/city/traffic/GenericTrafficVehicle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Input.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(GenericTrafficVehicle, traffic::GenericObject) {
    FIELDS(impostorMaxSpeed, impostorAceleration, impostorDeceleration, maxDistanceBeforeEnableSuperBrake,
           timeBeforeContinueInTheSpline, playerObj2, fps2, offsetToFaceNormals, speedControledByKeys,
           keysInDecreasingSpeed, keyToIncreaseAcceleration, keyToDecreaseAcceleration, keyToIncreaseMaxSpeed,
           keyToDecreaseMaxSpeed, canBeEnabled, linkedTrafficVehiclePath, actualImpostorSpeed,
           actualImpostorAcceleration, canotBeMovedBySplineCounter, moveDirection, lastDetectedThing,
           AITarget, totalDistanceToNextTarget);
}

namespace {

constexpr const char* kTaxiTag = "taxi";
constexpr int kCarCap = 99;  // counted cars past which a new car does not join the traffic
constexpr float kTaxiTopSpeed = 20.0f;
constexpr float kTopSpeedEmptyRoad = 19.0f;  // minus one per car already counted, down to 15
constexpr int kTopSpeedSteps = 4;
constexpr float kTaxiMissionSpeed = 60.0f;
constexpr float kTaxiIdleSpeed = 599.0f;
constexpr float kCarOffSpeed = 90.0f;
constexpr float kLaneOffset = -5.0f;
constexpr int kOffsetDraws = 11;  // 0..10, of which 0..5 take the offset
constexpr int kOffsetTakenBelow = 6;
constexpr int kLookDraws = 16;  // 0..15
constexpr int kKeepLook = 5;
constexpr int kFirstOrdinaryLook = 6;
constexpr int kSpecialParts = 5;  // parts 4..8
constexpr int kFirstSpecialPart = 4;
const Vector3 kBodyScale(1.2f, 1.2f, 1.2f);
const Vector3 kLargeSpecialScale(1.5f, 1.5f, 1.5f);

// Bodies differ in how many parts they have, so an index past the last child is ignored.
void ShowPart(Transform* body, int part, bool show) {
    if (body && part < body->childCount()) body->GetChild(part)->gameObject()->SetActive(show);
}

}  // namespace

// ---- hooks ----

void GenericTrafficVehicle::Awake() {
    AwakeExtended();
}

void GenericTrafficVehicle::OnEnable() {
    // The field starts at 1, which blocks CanBeMovedBySpline; zero here lets the vehicle move from
    // the moment it is enabled.
    canotBeMovedBySplineCounter = 0.0f;
    FindPlayer();
    // Taxis skip the cap and count in enabledTaxis_ instead of trafficcars. OnDisable has to make
    // the same split, or one count would rise while the other falls.
    if (IsTaxi()) {
        EnableTaxi();
        return;
    }
    // With inittraffic set, a count of 98 still admits this car and 99 turns it away. Without a
    // player, or while inittraffic is off, the count is not consulted.
    if (!fps2 || fps2->trafficcars < kCarCap || !fps2->inittraffic) {
        EnableCar();
        return;
    }
    // Past the cap the car counts itself and leaves again at once; its copies stay free for later, when
    // the count has fallen.
    ++fps2->trafficcars;
    canBeEnabled = false;
    // Deactivating runs OnDisable, which takes one off trafficcars; without the increment above,
    // each refused car would lower the count.
    gameObject()->SetActive(false);
}

void GenericTrafficVehicle::OnDisable() {
    OnDisableExtended();
    if (!fps2) return;
    if (IsTaxi()) {
        impostorMaxSpeed = !fps2->initmission && fps2->taxivelocity ? kTaxiMissionSpeed : kTaxiIdleSpeed;
        // ResetTaxiCount can zero the counter while taxis are still enabled, so their later
        // disabling must not push it below zero.
        enabledTaxis_ = std::max(enabledTaxis_ - 1, 0);
        // With two taxis enabled, the first to leave keeps the flag set and the second clears it.
        fps2->taxinear = enabledTaxis_ > 0;
    } else {
        fps2->trafficcars = std::max(fps2->trafficcars - 1, 0);
        impostorMaxSpeed = kCarOffSpeed;
    }
}

void GenericTrafficVehicle::Resurrect(std::string /*zone*/) {
    // The default GetSplineMovementAllowed is the negation of this flag, so clearing it lets the
    // vehicle follow its spline again.
    forceImpostorStoppedIfExists = false;
    ResurrectExtended();
}

// ---- operations ----

float GenericTrafficVehicle::GetDistanceToNextTarget() const {
    // Zero is also the answer when there is no target, so check AITarget before reading it as an
    // arrival.
    return AITarget ? Vector3::Distance(transform()->position(), AITarget->position()) : 0.0f;
}

void GenericTrafficVehicle::ReceiveHit(Vector3 origin, Vector3 direction, float damage, float speed) {
    ReceiveHitExtended(origin, direction, damage, speed);
}

void GenericTrafficVehicle::UpdateSpeedUsingKeys() {
    if (!speedControledByKeys) return;
    const float dt = Time::deltaTime();
    // Adding the frame time makes a held key change the value by 1 per second at any frame rate.
    if (Input::GetKey(keyToIncreaseAcceleration)) impostorAceleration += dt;
    if (Input::GetKey(keyToDecreaseAcceleration)) impostorAceleration -= dt;
    if (Input::GetKey(keyToIncreaseMaxSpeed)) impostorMaxSpeed += dt;
    if (Input::GetKey(keyToDecreaseMaxSpeed)) impostorMaxSpeed -= dt;
}

bool GenericTrafficVehicle::IsTaxi() const {
    return gameObject()->CompareTag(kTaxiTag);
}

// ---- helpers ----

void GenericTrafficVehicle::FindPlayer() {
    // Once found, the player is kept; until then each enabling tries again.
    if (fps2) return;
    if (!playerObj2) playerObj2 = traffic::BasicFunctions::GetPlayerThroughMainCamera();
    if (playerObj2) fps2 = playerObj2->GetComponent<FPSPlayer>();
}

Transform* GenericTrafficVehicle::BodyChild() const {
    return transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr;
}

void GenericTrafficVehicle::EnableTaxi() {
    OnEnableExtended();
    impostorMaxSpeed = kTaxiTopSpeed;
    ++enabledTaxis_;
    if (fps2) fps2->taxinear = true;
    if (Transform* body = BodyChild()) body->SetLocalScale(kBodyScale);
}

void GenericTrafficVehicle::EnableCar() {
    // The hook runs before the speed is chosen, so a top speed it sets is replaced once the player
    // is known.
    OnEnableExtended();
    if (fps2) {
        // The count is read before this car joins it, so the first car on an empty road gets 19,
        // the second 18, and the fifth and later ones 15.
        SetTopSpeedByTraffic(fps2->trafficcars);
        ++fps2->trafficcars;
    }
    OffsetLane();
    if (Transform* body = BodyChild()) body->SetLocalScale(kBodyScale);
    // This comes last because a special look replaces the body scale set just above; in the other
    // order the 1.2 would overwrite it.
    RandomLook();
}

void GenericTrafficVehicle::SetTopSpeedByTraffic(int carsBefore) {
    if (carsBefore < 0) return;
    impostorMaxSpeed = kTopSpeedEmptyRoad - static_cast<float>(std::min(carsBefore, kTopSpeedSteps));
}

void GenericTrafficVehicle::OffsetLane() {
    // Six of the eleven draws, 0 to 5, move the car aside. Both outcomes write x, so a reused car
    // loses the offset of its previous ride.
    const bool aside = Random::Range(0, kOffsetDraws) < kOffsetTakenBelow;
    const float x = aside ? kLaneOffset : 0.0f;
    if (Transform* body = BodyChild()) body->SetLocalPosition(Vector3(x, 0, 0));
    // The collider takes the same x as the body, so what is hit stays where the car is seen. Its y
    // and z are kept.
    if (auto* box = GetComponent<BoxCollider>()) {
        Vector3 c = box->center;
        c.x = x;
        box->center = c;
    }
}

// One draw picks the look: 5 changes nothing, 0 to 4 show a single special part, and 6 to 15 show
// the ordinary body. A draw of 2 shows part 6, hides parts 0 to 3 and the other special ones,
// turns the body's own renderer off and scales the holder to 1.5.
bool GenericTrafficVehicle::RandomLook() {
    const int u = Random::Range(0, kLookDraws);
    if (u == kKeepLook) return false;
    Transform* holder = BodyChild();
    Transform* body = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    if (!body) return true;
    auto* renderer = body->gameObject()->GetComponent<MeshRenderer>();
    const bool ordinary = u >= kFirstOrdinaryLook;
    // Each special part is set explicitly, shown or hidden, because a reused car may still show
    // the one from an earlier draw.
    for (int k = 0; k < kSpecialParts; ++k) ShowPart(body, kFirstSpecialPart + k, !ordinary && k == u);
    for (int part = 0; part < kFirstSpecialPart; ++part) ShowPart(body, part, ordinary);
    if (renderer) renderer->SetEnabled(ordinary);
    // Draws 0 to 3 get the large scale and draw 4, which shows part 8, gets 1. An ordinary look
    // keeps the scale that EnableCar set.
    if (!ordinary) holder->SetLocalScale(u < kSpecialParts - 1 ? kLargeSpecialScale : Vector3::one);
    return true;
}

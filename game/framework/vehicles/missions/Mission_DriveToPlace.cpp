/*
 * Wins the mission once the player, in a permitted kind of vehicle, comes close enough to
 * placeToGo. Each working call goes through Drive, which takes one of three paths by the
 * character's controllable type: on foot, wrong vehicle or right vehicle. The wrong-vehicle path
 * adds up time in counterDriving, and the on-foot path later reads that sum to choose between
 * failing and going on. The destination object and its minimap indicator are switched together.
 */
#include "game/framework/vehicles/missions/Mission_DriveToPlace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/foundation/GenericMainCharacter.h"

REGISTER_ENUM(Mission_DriveToPlace::cOwnState, "driving", "finishing");
REGISTER_COMPONENT(Mission_DriveToPlace, GenericMission) {
    FIELDS(placeToGo, weCanUseACar, weCanUseAnHelicopter, weCanUseABike, weCanUseAPlane,
           timeDrivingBeforeFinishing, weNeedAPlane, ownState, counterDriving, counterBeforeRealFinish);
}

namespace {

using Type = GenericMainCharacter::cControllableType;

constexpr float kFootTextTime = 2.0f;
constexpr float kDrivingTextTime = 1.0f;

// Heights are dropped before measuring, so an aircraft above the spot can arrive: from (97, 30, 0)
// to (100, 0, 0) this gives 3, not about 30.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return Vector3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
}

}  // namespace

void Mission_DriveToPlace::LoadGenericSpecifics() {
    if (!placeToGo) return;
    if (auto* indicator = placeToGo->gameObject()->GetComponent<::MiniMapIndicator>())
        indicator->HideIndicator("Mission_DriveToPlace");
}

void Mission_DriveToPlace::Reset() {
    counterBeforeRealFinish = 0.0f;
    ShowDestination(false);
    ownState = cOwnState::driving;
}

void Mission_DriveToPlace::DoWorkingThings() {
    if (ownState == cOwnState::driving) Drive();
}

void Mission_DriveToPlace::Drive() {
    ::GenericMainCharacter* character = ::GenericMainCharacter::GenericSingleton.get();
    if (!character) return;
    const Type type = character->controllableType;
    if (type == Type::human) {
        OnFoot();
        return;
    }
    // Permissions work by group, so with just weCanUseABike set a car passes too. Type::sea is in
    // neither group and is refused.
    const bool rightKind = ((weCanUseACar || weCanUseABike) && type == Type::land) ||
                           ((weCanUseAPlane || weCanUseAnHelicopter) && type == Type::air);
    ShowDestination(rightKind);
    if (!rightKind) {
        TellWrongVehicle();
        counterDriving += Time::deltaTime();
        return;
    }
    if (!placeToGo) return;
    const float d = GroundDistance(placeToGo->position(), character->transform()->position());
    ShowSpecificText(std::to_string(static_cast<int>(d)) + " yards left", kDrivingTextTime);
    if (d < kArrivalDistance) {
        ShowDestination(false);
        Finish();
    }
}

void Mission_DriveToPlace::OnFoot() {
    // After 1.2 seconds in a wrong vehicle stepping out fails; after 0.5 the player is told to
    // take a car. The sum then restarts from zero, so short wrong rides do not add up across
    // exits.
    if (counterDriving > kWrongVehicleTolerance) {
        ShowSpecificText("You need to drive more time", kFootTextTime);
        ShowDestination(false);
        Fail();
    } else {
        ShowSpecificText("Take a car", kFootTextTime);
    }
    counterDriving = 0.0f;
}

void Mission_DriveToPlace::TellWrongVehicle() {
    // Each allowed kind is named in turn; the last one stays on the line.
    if (weCanUseACar) ShowSpecificText("This is not a car", kDrivingTextTime);
    if (weCanUseABike) ShowSpecificText("This is not a bike", kDrivingTextTime);
    if (weCanUseAPlane) ShowSpecificText("This is not a plane", kDrivingTextTime);
    if (weCanUseAnHelicopter) ShowSpecificText("This is not an helicopter", kDrivingTextTime);
}

void Mission_DriveToPlace::ShowDestination(bool show) {
    // A destination without an indicator is still switched on or off.
    if (!placeToGo) return;
    placeToGo->gameObject()->SetActive(show);
    auto* indicator = placeToGo->gameObject()->GetComponent<::MiniMapIndicator>();
    if (!indicator) return;
    if (show)
        indicator->ShowIndicator();
    else
        indicator->HideIndicator("Mission_DriveToPlace");
}

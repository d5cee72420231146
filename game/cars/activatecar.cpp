/*
 * Switches objects on and off as their colliders enter and leave a trigger zone, in one of two
 * modes chosen by nearplayerbool. Far mode handles parked cars and pedestrians; near mode handles
 * characters and objective markers. Both trigger callbacks run the same pair of helpers with an on
 * or off flag, and each helper ignores objects that are not its kind, so other colliders may pass
 * through. Start looks up the player when none is assigned.
 */
#include "game/cars/activatecar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(activatecar, Behaviour) {
    FIELDS(playerObj, nearplayerbool, fps);
}

namespace {

constexpr const char* kCarTag = "CarModel";
constexpr const char* kCharacterTag = "NPC";
constexpr int kPedestrianLayer = 13;
// Marker sizes: inside the zone, then outside, for each size flag.
constexpr float kHalfMarkerNear = 250.0f;
constexpr float kHalfMarkerFar = 500.0f;
constexpr float kFullMarkerNear = 500.0f;
constexpr float kFullMarkerFar = 1000.0f;

void SetMarkerSize(Image* image, float size) {
    if (RectTransform* rect = image->rectTransform()) rect->SetSizeDelta(Vector2(size, size));
}

}  // namespace

void activatecar::Start() {
    if (playerObj) return;
    // The player is reached through the camera; if a link is missing, fps stays null and near mode
    // still flags characters but does not halt them.
    GameObject* camera = GameObject::Find("Main Camera");
    auto* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    playerObj = control ? control->playerObj.get() : nullptr;
    fps = playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
}

void activatecar::OnTriggerEnter(Collider& other) {
    GameObject& go = *other.gameObject();
    if (!nearplayerbool) {
        SwitchCar(go, true);
        SwitchPedestrian(go, true);
    } else {
        MarkCharacter(go, true);
        SizeMarker(go, true);
    }
}

void activatecar::OnTriggerExit(Collider& other) {
    GameObject& go = *other.gameObject();
    if (!nearplayerbool) {
        SwitchCar(go, false);
        SwitchPedestrian(go, false);
    } else {
        MarkCharacter(go, false);
        SizeMarker(go, false);
    }
}

// The car's flag records whether its parts are on, so a car with several colliders switches once.
void activatecar::SwitchCar(GameObject& part, bool on) {
    if (!part.CompareTag(kCarTag)) return;
    // The tagged object must be a direct child of the car's root, which carries the activated
    // flag.
    Transform* root = part.transform()->parent();
    auto* car = root ? root->gameObject()->GetComponent<VCXEnterExitCar>() : nullptr;
    if (!car || car->activated == on) return;
    car->activated = on;
    // The tagged child belongs after the first six, or it would be switched off with them and
    // could not trigger the zone again.
    for (int i = 0; i < kCarParts && i < root->childCount(); ++i)
        root->GetChild(i)->gameObject()->SetActive(on);
}

void activatecar::SwitchPedestrian(GameObject& go, bool on) {
    if (go.layer() != kPedestrianLayer) return;
    auto* walker = go.GetComponent<PedestrianIndividual>();
    if (!walker) return;
    // Without its agent the pedestrian no longer moves, so it is put into its idle animation
    // first.
    if (!on) walker->goidlepe();
    if (auto* agent = go.GetComponent<NavMeshAgent>()) agent->SetEnabled(on);
}

void activatecar::MarkCharacter(GameObject& go, bool near) {
    if (!go.CompareTag(kCharacterTag)) return;
    AI* ai = go.GetComponent<AI>();
    if (!ai || !ai->enabled()) return;
    ai->nearplayer = near;
    // Leaving only clears the flag and restores no speed here; the halt below is for arrivals
    // while the player is on foot.
    if (!near || !fps || fps->ontaxi || fps->driving) return;
    ai->speedAmt = 0.0f;
    ai->SetSpeed(0.0f);
    if (NavMeshAgent* agent = ai->agent.get()) agent->isStopped = true;
}

void activatecar::SizeMarker(GameObject& go, bool near) {
    auto* marker = go.GetComponent<ExplosiveObject>();
    Image* image = marker ? marker->objectiveimage.get() : nullptr;
    if (!image) return;
    // The flags are not exclusive: with both set the second line wins, and with neither the marker
    // keeps its size.
    if (marker->objectiveimage500) SetMarkerSize(image, near ? kHalfMarkerNear : kHalfMarkerFar);
    if (marker->objectiveimage1000) SetMarkerSize(image, near ? kFullMarkerNear : kFullMarkerFar);
}

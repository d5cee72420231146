/*
 * Lets a person at the keyboard stage pedestrian reactions around one trigger. A pedestrian that
 * enters is held in idle, and each frame it is turned toward this object while the keys are read.
 * The scare key sends that one pedestrian to a picked refuge and forgets it, while a digit key
 * writes the scared state into every listed pedestrian. Both set fields on GenericIndividual,
 * whose own Update then does the running. StartExtended has to fill the refuge list first, since
 * the digits and the pick read it.
 */
#include "game/city/pedestrians/ExtendedIndividualBehaviourChanger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(ExtendedIndividualBehaviourChanger, GenericIndividualBehaviourChanger) {
    FIELDS(keycodeToScareAll, scaredTime, safeZone, safeZonesList, safeZoneTotalProbability);
}

namespace {

constexpr int kFirstDigitKey = 48;  // the top-row 0; digit i has the code 48 + i
constexpr int kLastDigit = 9;

}  // namespace

void ExtendedIndividualBehaviourChanger::StartExtended() {
    pedestrians::BasicFunctions::CollectSafeZones(safeZone.get(), safeZonesList, safeZoneTotalProbability);
}

Transform* ExtendedIndividualBehaviourChanger::GetSafeZone() {
    return pedestrians::BasicFunctions::PickSafeZone(safeZonesList, safeZoneTotalProbability, safeZone.get());
}

void ExtendedIndividualBehaviourChanger::OnTriggerEnterExtended(Collider& other) {
    auto* individual = other.gameObject()->GetComponent<GenericIndividual>();
    if (!individual) return;
    Debug::Log("ExtendedIndividualBehaviourChanger -> new generic individual detected: " +
               other.gameObject()->name());
    if (auto* source = GetComponent<AudioSource>()) {
        source->Stop();
        source->Play();
    }
    // The long timer keeps the idle state from being rerolled, and writing the state directly also
    // stops a scared pedestrian, which an unforced GoToIdle would leave running.
    individual->randomNormalStateCounter = kWaitForEver;
    individual->state = GenericIndividual::cState::idle;
    individual->lastScaryZone = nullptr;
    individual->lastSafeZone = nullptr;
    individual->GoToIdleExtended();
}

void ExtendedIndividualBehaviourChanger::UpdateExtended() {
    GenericIndividual* individual = lastDetectedGenericIndividual.get();
    // Without a remembered pedestrian the digit keys are not read either.
    if (!IndividualHandler::Singleton || !individual) return;
    FaceTheChanger(*individual);
    if (Input::GetKeyDown(keycodeToScareAll)) {
        individual->lastSafeZone = GetSafeZone();
        individual->scaredTime = kWaitForEver;
        individual->state = GenericIndividual::cState::scared;
        individual->GoToScaredExtended();
        lastDetectedGenericIndividual = nullptr;
    }
    SendEveryoneByDigit();
}

void ExtendedIndividualBehaviourChanger::FaceTheChanger(GenericIndividual& individual) {
    Transform* t = individual.transform();
    const Vector3 here = transform()->position();
    // Taking the pedestrian's own height keeps the look vector level, so it turns without tilting;
    // straight above or below the changer the vector is zero and gives no direction.
    const Vector3 look = Vector3(here.x, t->position().y, here.z) - t->position();
    if (look == Vector3::zero) return;
    t->SetRotation(
        Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(look), kTurnRate * Time::deltaTime()));
}

void ExtendedIndividualBehaviourChanger::SendEveryoneByDigit() {
    // The digit is the list index: with three refuges, keys 0 to 2 work and key 3 does nothing.
    for (size_t i = 0; i < safeZonesList.size() && i <= static_cast<size_t>(kLastDigit); ++i) {
        if (!Input::GetKeyDown(static_cast<KeyCode>(kFirstDigitKey + static_cast<int>(i)))) continue;
        Transform* refuge = safeZonesList[i] ? safeZonesList[i]->transform() : nullptr;
        for (const Ref<GenericIndividual>& r : IndividualHandler::GenericIndividualList) {
            if (!r) continue;
            r->lastSafeZone = refuge;
            r->scaredTime = scaredTime;
            r->state = GenericIndividual::cState::scared;
            r->GoToScaredExtended();
        }
    }
}

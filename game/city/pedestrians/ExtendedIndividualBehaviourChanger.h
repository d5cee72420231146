#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/services/KeyCode.h"
#include "game/city/pedestrians/GenericIndividualBehaviourChanger.h"

class GenericSafeZone;
class Transform;

// Keyboard staging tool: a pedestrian entering stops and faces the changer; one key sends it to a refuge,
// the digit keys send every pedestrian to the refuge of that number.
class ExtendedIndividualBehaviourChanger : public ::GenericIndividualBehaviourChanger {
  public:
    static constexpr float kWaitForEver = 9999.0f;
    static constexpr float kTurnRate = 4.0f;

    KeyCode keycodeToScareAll = ::KeyCode::Alpha8;
    float scaredTime = 9.0f;
    Ref<::Transform> safeZone;
    std::vector<Ref<::GenericSafeZone>> safeZonesList;
    float safeZoneTotalProbability = 0.0f;

    void StartExtended() override;
    void OnTriggerEnterExtended(::Collider& other) override;
    void UpdateExtended() override;
    ::Transform* GetSafeZone();

  private:
    void FaceTheChanger(::GenericIndividual& individual);
    void SendEveryoneByDigit();
};

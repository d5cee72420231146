#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GenericMission;
class Sprite;

// The scene's trigger missions and the player's money in them: offers the lowest-indexed missions still to
// do, lets one run at a time and shows the money on the display.
class MissionHandler : public ::Behaviour {
  public:
    static inline Ref<::MissionHandler> Singleton;

    Ref<::Sprite> genericEnemiesIndicator;
    std::vector<Ref<::GenericMission>> missionList;
    int maxMissionsAtTheSameTime = 1;
    Ref<::GenericMission> actualEnabledMission;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool GetActualMissionWorking() const;
    void SetActualEnabledMission(::GenericMission* m);
    // Adds to the money in memory; the next payment writes it.
    void IncreasePlayerMoney(int t);
    void Reset();
    void PlayMissionStartedSound() {}
    void PlayMissionCompletedSound() {}
    void PlayGetMoneySoundSound() {}

  private:
    void CollectMissions();
    void ShowScore();
    void ShowIndicators();
    void OfferMissions();
    bool IsActualEnabledMission(const ::GenericMission& m) const;
};

/*
 * Decides each frame which mission markers are switched on, and refreshes the money text and the
 * map indicators. Awake loads both save objects and gathers the markers once, sorted by index;
 * Update then works from that list. Whether a mission is still to do comes from MissionDiskSaver,
 * while the money lives in SavegamesHandler. A running mission, set through
 * SetActualEnabledMission, blocks all new offers until it stops working or Reset forgets it.
 */
#include "game/framework/vehicles/missions/MissionHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/vehicles/missions/GenericMission.h"
#include "game/framework/vehicles/missions/MissionDiskSaver.h"
#include "game/framework/vehicles/missions/SavegamesHandler.h"

REGISTER_COMPONENT(MissionHandler, Behaviour) {
    FIELDS(genericEnemiesIndicator, missionList, maxMissionsAtTheSameTime, actualEnabledMission);
    METHODS(IncreasePlayerMoney, Reset);
}

namespace {
// A marker with this index is scenery: the offer rule leaves it alone.
constexpr int kNoMission = -1;
}  // namespace

void MissionHandler::Awake() {
    Singleton = this;
    SavegamesHandler::LoadIfNotExists();
    MissionDiskSaver::LoadIfNotExists();
    CollectMissions();
}

void MissionHandler::OnDestroy() {
    // Clears the pointer only if it still names this handler, so a handler that has since taken
    // its place stays registered.
    if (Singleton.get() == this) Singleton = nullptr;
}

void MissionHandler::Update() {
    // MissionDiskSaver::Unload leaves this null, and OfferMissions dereferences it without a check
    // of its own.
    if (!MissionDiskSaver::Singleton) return;
    ShowScore();
    ShowIndicators();
    OfferMissions();
}

bool MissionHandler::GetActualMissionWorking() const {
    return actualEnabledMission && actualEnabledMission->GetActualMissionWorking();
}

void MissionHandler::SetActualEnabledMission(::GenericMission* m) {
    actualEnabledMission = m;
}

void MissionHandler::IncreasePlayerMoney(int t) {
    SavegamesHandler::LoadIfNotExists();
    SavegamesHandler::Singleton->parameters.playerMoney += t;
}

void MissionHandler::Reset() {
    // The mission is reset while the reference still exists; clearing it afterwards lets the next
    // Update make offers again.
    if (actualEnabledMission) actualEnabledMission->Reset();
    actualEnabledMission = nullptr;
}

void MissionHandler::CollectMissions() {
    missionList.clear();
    for (::GenericMission* m : FindObjectsOfType<::GenericMission>(true)) {
        missionList.emplace_back(m);
        // Such an index reads as done in GetEntry, so OfferMissions never offers the mission.
        if (m->index != kNoMission && !MissionDiskSaver::HasEntry(m->index))
            Debug::LogWarning("Warning: the mission on " + m->gameObject()->name() + " has the index " +
                              std::to_string(m->index) +
                              ", outside the missions file; it cannot be started.");
    }
    // OfferMissions hands out its places in list order, so ascending order is what favours low
    // indices. Missions with equal indices keep the order in which they were found.
    std::stable_sort(
        missionList.begin(), missionList.end(),
        [](const Ref<::GenericMission>& a, const Ref<::GenericMission>& b) { return a->index < b->index; });
}

void MissionHandler::ShowScore() {
    if (::MainHUD* hud = ::MainHUD::Singleton.get())
        hud->SetScoreText(std::to_string(SavegamesHandler::Singleton->parameters.playerMoney) + "$");
}

void MissionHandler::ShowIndicators() {
    for (const Ref<::GenericMission>& m : missionList) {
        if (!m || !m->Indicator()) continue;
        if (m->VisibleInMap())
            m->Indicator()->ShowIndicator();
        else
            m->Indicator()->HideIndicator("MissionHandler");
    }
}

void MissionHandler::OfferMissions() {
    const bool aMissionIsWorking = GetActualMissionWorking();
    int offered = 0;
    for (const Ref<::GenericMission>& m : missionList) {
        if (!m || m->index == kNoMission) continue;
        // With a limit of 1 and missions 0, 1 and 2 of which 0 is done, 0 fails GetToDo, 1 is
        // offered and raises the count to 1, and 2 fails the limit.
        const bool offer = !aMissionIsWorking && m->state == ::GenericMission::cState::inactive &&
                           offered < maxMissionsAtTheSameTime &&
                           MissionDiskSaver::Singleton->GetToDo(m->index);
        m->missionEnabled = offer;
        // The enabled mission is kept active even though it is not on offer; otherwise starting it
        // would switch off its own object.
        m->gameObject()->SetActive(offer || IsActualEnabledMission(*m));
        if (offer) ++offered;
    }
}

bool MissionHandler::IsActualEnabledMission(const ::GenericMission& m) const {
    // Compares indices, not objects, so two markers sharing an index both count as the enabled
    // one.
    return actualEnabledMission && actualEnabledMission->index == m.index;
}

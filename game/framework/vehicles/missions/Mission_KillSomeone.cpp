/*
 * Runs a kill objective in which targets and bystanders have their positions noted at load, are
 * switched off by Reset and are put back alive when work starts. Each later working call checks
 * the bystanders, then counts the living targets, and once none is left a countdown runs before
 * Finish. Positions and markers are matched to the lists by index, so entries must keep their
 * order after loading.
 */
#include "game/framework/vehicles/missions/Mission_KillSomeone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MiniMapHandler.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/missions/MissionHandler.h"

REGISTER_ENUM(Mission_KillSomeone::cOwnState, "putEnemies", "lookForEnabledEnemies", "finishing");
REGISTER_COMPONENT(Mission_KillSomeone, GenericMission) {
    FIELDS(enemyList, crowdList, informationTextForOneEnemy, informationTextForMultipleEnemy,
           enemyListBasePosition, crowdListBasePosition, ownState, counterBeforeRealFinish);
}

namespace {

constexpr float kEnemiesTextTime = 1.0f;

template <typename T>
void MoveUnder(Transform* container, const std::vector<Ref<T>>& list, std::vector<Vector3>& positions) {
    positions.clear();
    for (const Ref<T>& member : list) {
        // An empty entry still gets a position, which keeps index i of both lists on the same
        // member. PutBack skips such entries.
        positions.push_back(member ? member->transform()->position() : Vector3::zero);
        if (member) member->transform()->SetParent(container, true);
    }
}

template <typename T>
void PutBack(const std::vector<Ref<T>>& list, const std::vector<Vector3>& positions,
             const std::string& zone) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[i]->gameObject()->SetActive(true);
        // A member with no noted position, such as one added after loading, stays where it is.
        if (i < positions.size()) list[i]->transform()->SetPosition(positions[i]);
        list[i]->Resurrect(zone);
    }
}

}  // namespace

void Mission_KillSomeone::LoadGenericSpecifics() {
    Transform* container =
        foundation::BasicFunctions::CreateContainerIfNotExists(kContainerName)->transform();
    MoveUnder(container, enemyList, enemyListBasePosition);
    MoveUnder(container, crowdList, crowdListBasePosition);
}

void Mission_KillSomeone::Reset() {
    counterBeforeRealFinish = kTimeBeforeRealFinish;
    // Needed for a run cut short, where living targets still carry their markers.
    for (std::size_t i = 0; i < enemyList.size(); ++i) UnmarkTarget(i);
    SetAllActive(false);
    ownState = cOwnState::putEnemies;
}

void Mission_KillSomeone::DoWorkingThings() {
    switch (ownState) {
        case cOwnState::putEnemies:
            PutEnemies();
            break;
        case cOwnState::lookForEnabledEnemies:
            LookForEnabledEnemies();
            break;
        case cOwnState::finishing:
            FinishAfterTheLastKill();
            break;
    }
}

void Mission_KillSomeone::PutEnemies() {
    PutBack(enemyList, enemyListBasePosition, "cOwnState.putEnemies A");
    for (std::size_t i = 0; i < enemyList.size(); ++i) MarkTarget(i);
    PutBack(crowdList, crowdListBasePosition, "cOwnState.putEnemies B");
    // Counting waits for the next call, when everyone is active again; an inactive target would
    // count as dead.
    ownState = cOwnState::lookForEnabledEnemies;
}

void Mission_KillSomeone::LookForEnabledEnemies() {
    // Checked before the targets, so a bystander who dies in the same frame as the last target
    // fails the mission instead of letting it be won.
    if (ABystanderDied()) {
        Fail();
        return;
    }
    int alive = 0;
    for (std::size_t i = 0; i < enemyList.size(); ++i) {
        const Ref<::MainCharacter>& target = enemyList[i];
        if (!target) continue;
        // Being switched off counts as dead too. UnmarkTarget runs again for the same target on
        // later calls and returns at once when the marker is already gone.
        if (!target->gameObject()->activeInHierarchy() || target->GetDeadState())
            UnmarkTarget(i);
        else
            ++alive;
    }
    // A list that is empty or holds only null entries also gives 0 and goes straight to finishing.
    if (alive == 0)
        ownState = cOwnState::finishing;
    else
        ShowEnemiesLeft(alive);
}

void Mission_KillSomeone::FinishAfterTheLastKill() {
    counterBeforeRealFinish -= Time::deltaTime();
    if (counterBeforeRealFinish > 0.0f) return;
    for (const Ref<::MainCharacter>& target : enemyList)
        if (target) target->gameObject()->SetActive(false);
    Finish();
}

bool Mission_KillSomeone::ABystanderDied() const {
    for (const Ref<::GenericIndividual>& bystander : crowdList)
        if (bystander && bystander->GetDead()) return true;
    return false;
}

// The singular text carries its own number, while the plural one is appended to the count and so
// needs its leading space.
void Mission_KillSomeone::ShowEnemiesLeft(int alive) {
    ShowSpecificText(
        alive == 1 ? informationTextForOneEnemy : std::to_string(alive) + informationTextForMultipleEnemy,
        kEnemiesTextTime);
}

void Mission_KillSomeone::SetAllActive(bool active) {
    for (const Ref<::MainCharacter>& target : enemyList)
        if (target) target->gameObject()->SetActive(active);
    for (const Ref<::GenericIndividual>& bystander : crowdList)
        if (bystander) bystander->gameObject()->SetActive(active);
}

void Mission_KillSomeone::MarkTarget(std::size_t i) {
    if (!enemyList[i]) return;
    // Sized here so that index i is valid below. A marker already in place is kept, so the mission
    // adds at most one to a target.
    if (targetMarkers_.size() < enemyList.size()) targetMarkers_.resize(enemyList.size());
    if (targetMarkers_[i]) return;
    auto* indicator = enemyList[i]->gameObject()->AddComponent<::MiniMapIndicator>();
    if (::MissionHandler* handler = ::MissionHandler::Singleton.get())
        indicator->indicatorTexture = handler->genericEnemiesIndicator;
    targetMarkers_[i] = indicator;
}

void Mission_KillSomeone::UnmarkTarget(std::size_t i) {
    if (i >= targetMarkers_.size() || !targetMarkers_[i]) return;
    ::MiniMapIndicator* indicator = targetMarkers_[i].get();
    // Done while the component still exists, since the map is handed its pointer.
    if (::MiniMapHandler* map = ::MiniMapHandler::singleton.get()) map->RemoveIndicator(indicator);
    // Removed at once, so a restart in the same frame adds a fresh marker instead of keeping this one.
    Object::DestroyImmediate(indicator);
    targetMarkers_[i] = nullptr;
}

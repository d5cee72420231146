/*
 * Runs a one-shot prize crate. The player's touch fixes a random number of display cycles and
 * starts a routine that flips through the icons; when the count reaches zero, a second random draw
 * picks the prize, detaches it from the crate and destroys the crate. The icons shown have no
 * influence on the prize.
 */
#include "game/weapons/Ammopickupmore.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(Ammopickupmore, Behaviour) {
    FIELDS(enter, i, minigun, rpg, grannyicon, zombieicon, granny, zombie);
}

namespace {

constexpr int kFewestCycles = 5;
constexpr int kMostCycles = 9;
constexpr float kIconTime = 0.2f;
constexpr int kGrannyPrizeLimit = 4;  // rescued grannies beyond this leave no granny in the crate

enum Prize { kMinigun = 1, kRocketLauncher, kGranny, kZombie };

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void Ammopickupmore::OnTriggerEnter(Collider& other) {
    // enter is not reset here, so later touches cannot start a second routine that would count
    // down the same i.
    if (!other.CompareTag("Player") || enter) return;
    enter = true;
    // The upper bound of the integer range is exclusive, hence the + 1: Range(5, 10) yields 5 to
    // 9.
    i = Random::Range(kFewestCycles, kMostCycles + 1);
    if (AudioSource* sound = GetComponent<AudioSource>()) sound->SetEnabled(true);
    if (Animation* anim = GetComponent<Animation>()) anim->Play("boxopen");
    StartRoutine(ShowPrizes());
}

// One display cycle per round; the draw follows the last one at once.
Routine Ammopickupmore::ShowPrizes() {
    while (i > 0) {
        co_await WaitForSeconds(kIconTime);
        ShowOnly(minigun.get());
        co_await WaitForSeconds(kIconTime);
        ShowOnly(rpg.get());
        co_await WaitForSeconds(kIconTime);
        // Asked anew in each cycle, so a cycle lasts 0.6 s without the granny icon and 0.8 s with
        // it.
        if (GrannyPrizeAllowed()) {
            ShowOnly(grannyicon.get());
            co_await WaitForSeconds(kIconTime);
        }
        ShowOnly(zombieicon.get());
        --i;
    }
    Draw();
}

void Ammopickupmore::ShowOnly(GameObject* shown) {
    for (GameObject* icon : {minigun.get(), rpg.get(), grannyicon.get(), zombieicon.get()})
        Show(icon, icon == shown);
}

void Ammopickupmore::Draw() {
    int prize = Random::Range(kMinigun, kZombie + 1);
    // A locked granny falls back to the minigun, which then owns two of the four equally likely
    // results.
    if (prize == kGranny && !GrannyPrizeAllowed()) prize = kMinigun;
    // Hides the icons first, because minigun and rpg serve both as icon and as prize and Release
    // switches the chosen one on again.
    ShowOnly(nullptr);
    switch (prize) {
        case kMinigun:
            Release(minigun.get(), true);
            break;
        case kRocketLauncher:
            Release(rpg.get(), true);
            break;
        case kGranny:
            Release(granny.get(), false);
            break;
        default:
            Release(zombie.get(), false);
            break;
    }
    Object::Destroy(gameObject());
}

// The weapon prizes stay in the world as pick-ups the use action takes.
void Ammopickupmore::Release(GameObject* prize, bool usable) {
    if (!prize) return;
    prize->SetActive(true);
    if (usable) prize->SetTag("Usable");
    // Detaching keeps the prize alive when Draw destroys the crate with its children; true keeps
    // its world position.
    prize->transform()->SetParent(nullptr, true);
}

// Needs a count of at most 4 and at least one of the two flags at 1: a count of 4 still passes, 5
// does not.
bool Ammopickupmore::GrannyPrizeAllowed() {
    return KeyValueStore::GetInt(StoreKeys::kGrannyNumber) <= kGrannyPrizeLimit &&
           (KeyValueStore::GetInt(StoreKeys::kGranny1) == 1 ||
            KeyValueStore::GetInt(StoreKeys::kGranny) == 1);
}

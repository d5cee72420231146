/*
 * Keeps one of the player's weapons in hand and handles switching, dropping and grenades. Start
 * gathers the components and makes the first selection, Update turns input into requests, and
 * LateUpdate keeps the weapon root at the camera. SelectWeapon starts SwitchRoutine, which checks
 * a request, lowers the old weapon and waits before FinishSwitch raises the new one. Timestamps
 * such as switchTime hold back input meanwhile. Grenade flags must change in a set order around
 * SelectWeapon, because SwitchRoutine refuses while pullGrenadeState is set.
 */
#include "game/weapons/PlayerWeapons.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/services/Debug.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/VisibleBody.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(PlayerWeapons, Behaviour) {
    FIELDS(playerObj, InputComponent, FPSWalkerComponent, FPSPlayerComponent, CurrentWeaponBehaviorComponent,
           IronsightsComponent, CameraControlComponent, projectile, projBody, throwgrenade, grenadecheck,
           grenadetouch, WeaponMeshAnimationComponent, WeaponObjAnimationComponent,
           CurWeaponObjAnimationComponent, CameraAnimationComponent, firstWeapon, maxWeapons, backupWeapon,
           grenadeWeapon, totalWeapons, currentWeapon, currentGrenade, weaponOrder, weaponBehaviors,
           grenadeOrder, ammoGuiObjInstance, myTransform, mainCamTransform, waterMuzzleFlashColor, switchTime,
           sprintSwitchTime, switching, displayingGrenade, grenDisplayTime, sprintSwitching, dropWeapon,
           changesnd, audioPaused, aSources, aSource, sunLightObj, prevWepToGrenIndex, pullGrenadeState,
           grenadeThrownState, offhandThrowActive, GrenadeWeaponBehaviorComponent, katana, m1911mesh, mp5mesh,
           m4mesh, ak47mesh, snipermesh, shotgunmesh, first);
    METHODS(weapon1, weapon2, weapon3, weapon4, weapon5, weapon6, weapon7, weapon8, weapon9, weapon10,
            weapon11, weapon12, weapon13, weapon14, GiveAllWeaponsAndAmmo, UpdateTotalWeapons, ThrowGren);
}

namespace {

constexpr float kInputDelayAfterLoad = 2.0f;  // no selection input while the scene settles
constexpr float kSoundDelayAfterLoad = 1.0f;  // the scene's first selection is silent
constexpr float kGrenadeDisplayTime = 2.0f;
constexpr float kSprintSwitchTime = 0.44f;
// Seconds by which switchTime is set back when a weapon returns after a grenade, so that the
// switch lock runs out sooner.
constexpr float kOffhandReturnShortening = 0.5f;
constexpr float kRaiseDrop = 0.3f;
constexpr float kSprintClipSpeed = 1.5f;
// So short that the cross-fade is in effect a cut to the sprint clip; the visible movement comes
// from the clip's own playback.
constexpr float kSprintFade = 0.00025f;
constexpr float kVerticalSwitchMove = -1.2f;
constexpr float kSwitchMove = -0.4f;
constexpr float kThrowForward = 8.0f;
constexpr float kThrowBackward = 2.0f;
constexpr float kThrowStill = 4.0f;
constexpr float kDropSpin = 7.0f;
constexpr float kDropOffset = 0.25f;
constexpr int kThrownGrenadePool = 16;
constexpr float kGrenadeShownTime = 1.0f;  // a new grenade type is held up this long
constexpr float kGrenadeButtonCooldown = 2.0f;
constexpr float kDirectThrowCooldown = 3.0f;
constexpr float kThrowAhead = 2.0f;
constexpr float kThirdPersonThrowHeight = 0.8f;
constexpr float kThrowImpulse = 2.0f;

// Leaves just one display mesh active. Unset meshes are skipped, and a null `shown` hides all the
// others, since no mesh then matches it.
void ShowOnly(GameObject* shown, std::initializer_list<GameObject*> meshes) {
    for (GameObject* mesh : meshes)
        if (mesh) mesh->SetActive(mesh == shown);
}

float RandomSpin() {
    return Random::value() < 0.5f ? kDropSpin : -kDropSpin;
}

}  // namespace

void PlayerWeapons::Start() {
    myTransform = transform();
    if (Camera* cam = Camera::main()) {
        mainCamTransform = cam->transform();
        CameraControlComponent = cam->gameObject()->GetComponent<CameraControl>();
        CameraAnimationComponent = cam->gameObject()->GetComponent<Animation>();
    }
    firstWeapon = 1;
    if (playerObj) {
        InputComponent = playerObj->GetComponent<InputControl>();
        FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
        IronsightsComponent = playerObj->GetComponent<Ironsights>();
    } else {
        Debug::LogWarning("PlayerWeapons: no player object set; selection input is ignored");
    }
    // The first slot counts as the old weapon in the first switch, so SwitchRoutine has something
    // to lower before any weapon has been taken in hand.
    CurrentWeaponBehaviorComponent = SlotBehavior(firstWeapon);
    weaponBehaviors.clear();
    for (WeaponBehavior* w : gameObject()->GetComponentsInChildren<WeaponBehavior>(true))
        weaponBehaviors.push_back(w);
    aSources.clear();
    for (AudioSource* s : gameObject()->GetComponents<AudioSource>()) aSources.push_back(s);
    if (playerObj) {
        // A source of its own on the player, not positional, for the switch sound. It is kept
        // apart from aSources, whose second entry is stopped on a drop and paused with the game.
        aSource = playerObj->AddComponent<AudioSource>();
        aSource->spatialBlend = 0.0f;
        aSource->playOnAwake = false;
    }
    if (FPSPlayerComponent && FPSPlayerComponent->ammoGuiObj)
        ammoGuiObjInstance = Object::Instantiate(FPSPlayerComponent->ammoGuiObj.get(), Vector3::zero,
                                                 myTransform->rotation(), nullptr);
    // The slot index becomes the weapon's number. This must come before the grenade lookup below,
    // which reads weaponNumber: a first grenade in slot 12 gives grenadeWeapon 12, whatever number
    // it was set up with.
    for (int i = 0; i < slotCount(); ++i)
        if (WeaponBehavior* w = SlotBehavior(i)) w->weaponNumber = i;
    currentGrenade = 0;
    if (!grenadeOrder.empty() && grenadeOrder[0]) {
        GrenadeWeaponBehaviorComponent = grenadeOrder[0]->GetComponent<WeaponBehavior>();
        if (GrenadeWeaponBehaviorComponent) grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    }
    WeaponBehavior* first = SlotBehavior(firstWeapon);
    // Falls back to empty hands, the one slot that SwitchRoutine accepts without haveWeapon.
    SelectWeapon(first && first->haveWeapon ? firstWeapon : kEmptyHandsSlot);
    // Both flags must be set before UpdateTotalWeapons, or the backup weapon would be counted and
    // dropping the last real weapon would not bring it out.
    if (WeaponBehavior* backup = SlotBehavior(backupWeapon)) {
        backup->droppable = false;
        backup->addsToTotalWeaps = false;
    }
    UpdateTotalWeapons();
    // A light that is already assigned is kept; otherwise the first active directional light found
    // is taken.
    if (!sunLightObj)
        for (Light* light : Object::FindObjectsOfType<Light>())
            if (light->type == LightType::Directional && light->gameObject()->activeInHierarchy()) {
                sunLightObj = light->transform();
                break;
            }
}

void PlayerWeapons::Update() {
    // Comes before any new request, so that currentWeapon and the active objects agree again when
    // the input below reads them.
    FinishInterruptedSwitches();
    if (grenadeThrownState) {
        // Cleared first: a switch refuses to start while a grenade is being pulled.
        pullGrenadeState = grenadeThrownState = offhandThrowActive = false;
        SelectWeapon(prevWepToGrenIndex, false, true);
    }
    if (InputBlockOpen()) {
        // Runs once, on the first frame that accepts input, and asks for the pistol on top of the
        // selection made in Start. If the pistol is not owned, SwitchRoutine refuses and the
        // weapon in hand stays.
        if (!first) {
            first = true;
            weapon4();
        }
        SwitchGrenadeType(*InputComponent);
        StartOffhandThrow(*InputComponent);
        if (!sprintSwitching) {
            ReadDirectThrow(*InputComponent);
            ReadDrop();
            if (Time::timeScale() > 0.0f) {
                CycleWeapons();
                ReadNumberKeys();
            }
        }
    }
    UpdateTimers();
    PauseRootAudio();
}

void PlayerWeapons::LateUpdate() {
    if (mainCamTransform) myTransform->SetPosition(mainCamTransform->position());
}

// Gate for the selection, drop and throw input. Since it returns false without an InputControl or
// a walker, the Read and Cycle methods behind it use both pointers unchecked; a new caller of
// those methods needs the same guard.
bool PlayerWeapons::InputBlockOpen() const {
    if (!InputComponent || !FPSWalkerComponent) return false;
    if (Time::timeSinceLevelLoad() <= kInputDelayAfterLoad || Time::timeScale() <= 0.0f) return false;
    if (!FPSWalkerComponent->grounded && FPSWalkerComponent->sprintActive) return false;
    if (switching || FPSWalkerComponent->holdingObject) return false;
    // Below one hit point a weapon still marked as shooting no longer blocks: at 0 the gate can
    // open, at 50 it waits until the shot is over.
    const bool dead = FPSPlayerComponent && FPSPlayerComponent->hitPoints < 1.0f;
    return !(CurrentWeaponBehaviorComponent && CurrentWeaponBehaviorComponent->shooting && !dead);
}

// Runs before CycleWeapons in Update, so a drop that leaves other weapons raises dropWeapon in
// time for a replacement to be chosen in the same frame.
void PlayerWeapons::ReadDrop() {
    const InputControl& in = *InputComponent;
    if (!(in.dropPress || in.xboxDpadDownPress) || currentWeapon == kEmptyHandsSlot || pullGrenadeState)
        return;
    if (FPSWalkerComponent->sprintActive) return;
    WeaponBehavior* w = CurrentWeaponBehaviorComponent.get();
    if (w && w->droppable && !w->dropWillDupe) DropWeapon(currentWeapon);
}

bool PlayerWeapons::Eligible(int slot) const {
    const WeaponBehavior* w = SlotBehavior(slot);
    return w && w->haveWeapon && w->cycleSelect;
}

// Going back is tested first and wins over a pending drop. The drop acts like a press of "next",
// but only while totalWeapons is not 0; with none left, DropWeapon has chosen the slot itself.
void PlayerWeapons::CycleWeapons() {
    const InputControl& in = *InputComponent;
    if (in.mouseWheel < 0.0f || in.selectPrevPress || in.xboxDpadLeftPress)
        CyclePrevious();
    else if (in.mouseWheel > 0.0f || in.selectNextPress || in.xboxDpadRightPress ||
             (dropWeapon && totalWeapons != 0))
        CycleNext();
}

// Searches down from the current slot and then once more from the top. With slots 2 and 7
// eligible, slot 5 leads to 2 and slot 2 wraps to 7. From empty hands the search starts at the top
// straight away. If nothing else is eligible, nothing happens.
void PlayerWeapons::CyclePrevious() {
    const int last = slotCount() - 1;
    auto searchDown = [&](int from) {
        for (int i = from; i >= 0; --i)
            if (i != currentWeapon && Eligible(i)) return i;
        return -1;
    };
    int found = searchDown(currentWeapon == kEmptyHandsSlot ? last : currentWeapon);
    if (found < 0 && currentWeapon != kEmptyHandsSlot) found = searchDown(last);
    if (found >= 0) SelectWeapon(found);
}

// The last slot can be left out: it is either the current one or was already tested by the forward
// loop in CycleNext.
int PlayerWeapons::WrapSearch(bool skipBackup) const {
    for (int i = 0; i < slotCount() - 1; ++i)
        if (i != currentWeapon && Eligible(i) && !(skipBackup && i == backupWeapon)) return i;
    return -1;
}

void PlayerWeapons::CycleNext() {
    const int last = slotCount() - 1;
    // After a drop the backup weapon is not offered as a replacement, because this path runs only
    // while counted weapons remain.
    const bool skipBackup = dropWeapon;
    if (currentWeapon < last) {
        for (int s = currentWeapon; s <= last; ++s) {
            if (s == currentWeapon || !Eligible(s) || (skipBackup && s == backupWeapon)) continue;
            // Forward cycling lands on the firearms with their display meshes.
            if (s >= 4 && s <= 8) {
                // The method names are one above their slots: s = 6 picks entry 2, weapon7, which
                // selects slot 6 and shows its mesh. The table and the range 4 to 8 have to change
                // together.
                static constexpr void (PlayerWeapons::*kFirearms[])() = {
                    &PlayerWeapons::weapon5, &PlayerWeapons::weapon6, &PlayerWeapons::weapon7,
                    &PlayerWeapons::weapon8, &PlayerWeapons::weapon9};
                (this->*kFirearms[s - 4])();
            } else if (Eligible(kPistolSlot)) {
                weapon4();
            } else {
                // Without the pistol the mapping would be refused, leaving a dropped weapon in hand.
                SelectWeapon(s);
            }
            return;
        }
    }
    const int found = WrapSearch(skipBackup);
    if (found >= 0) SelectWeapon(found);
}

// The position in `keys` is the slot number, with holster as 0. The lowest pressed key that has a
// slot wins and ends the search, even when it names the current weapon: with 2 in hand, pressing 2
// and 5 together changes nothing.
void PlayerWeapons::ReadNumberKeys() {
    const InputControl& in = *InputComponent;
    const bool keys[] = {in.holsterPress,     in.selectWeap1Press, in.selectWeap2Press, in.selectWeap3Press,
                         in.selectWeap4Press, in.selectWeap5Press, in.selectWeap6Press, in.selectWeap7Press,
                         in.selectWeap8Press, in.selectWeap9Press};
    for (int slot = 0; slot < static_cast<int>(std::size(keys)); ++slot) {
        if (!keys[slot] || slot >= slotCount()) continue;
        if (slot != currentWeapon) SelectWeapon(slot);
        return;
    }
}

// Derives the flags from their start times after the input was read, so a switch begun in this
// frame shows in `switching` from the next frame's input on. A sprintSwitchTime of 10.0 keeps
// sprintSwitching true until 10.44.
void PlayerWeapons::UpdateTimers() {
    const float now = Time::time();
    switching = now < switchTime + kSwitchLock;
    if (displayingGrenade && now > grenDisplayTime + kGrenadeDisplayTime) displayingGrenade = false;
    sprintSwitching = now < sprintSwitchTime + kSprintSwitchTime;
}

// audioPaused records that this method did the pausing, so a source that was already silent when
// time stopped is not started on resume.
void PlayerWeapons::PauseRootAudio() {
    if (aSources.size() < 2 || !aSources[1]) return;
    AudioSource& second = *aSources[1];
    if (Time::timeScale() <= 0.0f) {
        if (second.isPlaying()) {
            second.Pause();
            audioPaused = true;
        }
    } else if (audioPaused) {
        second.UnPause();
        audioPaused = false;
    }
}

// Returns null for an index out of range, an empty slot or an object without a WeaponBehavior.
// Callers pass unchecked indices and rely on this.
WeaponBehavior* PlayerWeapons::SlotBehavior(int slot) const {
    if (slot < 0 || slot >= slotCount() || !weaponOrder[slot]) return nullptr;
    return weaponOrder[slot]->GetComponent<WeaponBehavior>();
}

// Slot 0 is not counted, nor are weapons that opt out through addsToTotalWeaps. Owning slots 1, 3
// and 5 with 1 as the backup gives 2. Call it after a change of haveWeapon, since CycleWeapons and
// DropWeapon decide by the stored count.
void PlayerWeapons::UpdateTotalWeapons() {
    totalWeapons = 0;
    for (int i = 1; i < slotCount(); ++i) {
        const WeaponBehavior* w = SlotBehavior(i);
        if (w && w->haveWeapon && w->addsToTotalWeaps) ++totalWeapons;
    }
}

// Works on the list gathered in Start, which includes inactive children but not weapons added to
// the hierarchy later.
void PlayerWeapons::GiveAllWeaponsAndAmmo() {
    for (const Ref<WeaponBehavior>& w : weaponBehaviors) {
        if (!w) continue;
        w->haveWeapon = true;
        w->ammo = w->maxAmmo;
    }
}

void PlayerWeapons::DropWeapon(int weapon) {
    WeaponBehavior* w = SlotBehavior(weapon);
    if (!w) return;
    // Ownership ends before the recount and the search for a replacement, so neither can still
    // find this weapon.
    w->haveWeapon = false;
    if (aSources.size() >= 2 && aSources[1]) aSources[1]->Stop();
    const float inputY = FPSWalkerComponent ? FPSWalkerComponent->inputY : 0.0f;
    // The impulse follows the walking direction: 8 when moving forward, 2 when moving back and 4
    // otherwise.
    const float strength = inputY > 0.0f ? kThrowForward : inputY < 0.0f ? kThrowBackward : kThrowStill;
    if (currentWeapon != kEmptyHandsSlot && currentWeapon != backupWeapon) dropWeapon = true;
    UpdateTotalWeapons();
    // Without a drop prefab, a camera or a player object the weapon leaves the inventory and
    // nothing appears in the world.
    if (w->weaponDropObj && mainCamTransform && playerObj) {
        const Vector3 forward = playerObj->transform()->forward();
        const Vector3 at = mainCamTransform->position() + forward * kDropOffset - Vector3::up * kDropOffset;
        GameObject* dropped =
            Object::Instantiate(w->weaponDropObj.get(), at, mainCamTransform->rotation(), nullptr);
        if (Rigidbody* body = dropped ? dropped->GetComponent<Rigidbody>() : nullptr) {
            body->AddForce(forward * strength, ForceMode::Impulse);
            body->AddTorque(dropped->transform()->up() * RandomSpin(), ForceMode::Impulse);
            body->AddTorque(dropped->transform()->right() * RandomSpin(), ForceMode::Impulse);
        }
    }
    // With counted weapons left, the dropWeapon flag makes CycleWeapons choose the next one.
    // Otherwise the choice is made here: the backup if it is owned and the player has more than 1
    // hit point, else empty hands.
    if (totalWeapons != 0 || currentWeapon == kEmptyHandsSlot || currentWeapon == backupWeapon) return;
    const WeaponBehavior* backup = SlotBehavior(backupWeapon);
    const bool alive = FPSPlayerComponent && FPSPlayerComponent->hitPoints > 1.0f;
    SelectWeapon(backup && backup->haveWeapon && alive ? backupWeapon : kEmptyHandsSlot);
}

void PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
    StartRoutine(SwitchRoutine(index, isOffhandThrow, endOffhandThrow));
}

AnimationState* PlayerWeapons::SprintClip(WeaponBehavior& weapon) {
    Animation* anim = weapon.gameObject()->GetComponent<Animation>();
    if (!anim) return nullptr;
    return anim->GetState(weapon.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting");
}

// Up to the wait this is one uninterrupted block: refusals come first, then the old weapon's
// clean-up. A refused request leaves the weapon in hand as it is. isOffhandThrow lets in a weapon
// that normal cycling excludes, and endOffhandThrow marks the return from a grenade.
Routine PlayerWeapons::SwitchRoutine(int index, bool isOffhandThrow, bool endOffhandThrow) {
    WeaponBehavior* old = CurrentWeaponBehaviorComponent.get();
    if (old && old->weaponMesh) WeaponMeshAnimationComponent = old->weaponMesh->GetComponent<Animation>();
    if (currentWeapon >= 0 && currentWeapon < slotCount() && weaponOrder[currentWeapon])
        WeaponObjAnimationComponent = weaponOrder[currentWeapon]->GetComponent<Animation>();
    // Cleared ahead of the checks, so even a refused selection uses up the pending drop.
    dropWeapon = false;
    WeaponBehavior* target = SlotBehavior(index);
    if (!target) {
        Debug::LogWarning("PlayerWeapons: no weapon in slot " + std::to_string(index) +
                          "; selection ignored");
        co_return;
    }
    if (!target->haveWeapon && index != kEmptyHandsSlot) co_return;
    if (!target->cycleSelect && !isOffhandThrow) co_return;
    if ((FPSWalkerComponent && FPSWalkerComponent->hideWeapon) || pullGrenadeState) co_return;

    // Taking a real slot removes ownership of empty hands, so that cycling passes over them. They
    // can still be selected by index through the exception above.
    if (index != kEmptyHandsSlot)
        if (WeaponBehavior* hands = SlotBehavior(kEmptyHandsSlot)) hands->haveWeapon = false;
    FPSPlayer* hub = FPSPlayerComponent.get();
    if (hub) {
        hub->zoomed = false;
        hub->reload = false;
        if (!hub->ontaxi) {
            if (hub->taxinocamera) hub->taxinocamera->SetActive(false);
            // Slots above 2 restore the player's chosen view and show or hide the visible body to
            // match; slots 0 to 2 leave the camera mode alone.
            if (index > 2 && CameraControlComponent) {
                CameraControlComponent->thirdPersonActive = hub->thirdperson;
                if (CameraControlComponent->VisibleBodyComponent)
                    CameraControlComponent->VisibleBodyComponent->gameObject()->SetActive(hub->thirdperson);
            }
        }
    }
    if (old) {
        if (old->useLight) {
            if (old->lightConeMesh) old->lightConeMesh->SetEnabled(false);
            if (old->spot) old->spot->SetEnabled(false);
            if (old->point) old->point->SetEnabled(false);
        }
        const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
        // Concerns weapons that load only part of the clip at a time, such as 1 round of 8.
        // Breaking off such a reload returns the mesh to its neutral pose and resets the count of
        // rounds loaded.
        if (old->bulletsPerClip != old->bulletsToReload && reloading && WeaponMeshAnimationComponent &&
            WeaponMeshAnimationComponent->GetClip("Neutral")) {
            if (AnimationState* neutral = WeaponMeshAnimationComponent->GetState("Neutral"))
                neutral->SetSpeed(kSprintClipSpeed);
            WeaponMeshAnimationComponent->Play("Neutral");
            old->bulletsReloaded = 0;
        }
        old->StopRoutine("Reload");
    }
    // Must stay below the test of `reloading` above, which would otherwise never see an
    // interrupted reload.
    if (IronsightsComponent) IronsightsComponent->reloading = false;
    switchTime = Time::time();
    const float sinceLoad = Time::timeSinceLevelLoad();
    if (sinceLoad > kSoundDelayAfterLoad) {
        // The sound and changeweapon are left out when a grenade is brought up. The callers
        // therefore set offhandThrowActive or displayingGrenade before they call SelectWeapon.
        if (!offhandThrowActive && !displayingGrenade) {
            if (aSource && changesnd) aSource->PlayOneShot(changesnd.get(), 1.0f);
            if (hub) hub->changeweapon = true;
        }
        if (CameraAnimationComponent && CameraAnimationComponent->GetState("CameraSwitch")) {
            CameraAnimationComponent->GetState("CameraSwitch")->SetSpeed(1.0f);
            CameraAnimationComponent->Rewind("CameraSwitch");
            CameraAnimationComponent->CrossFade("CameraSwitch", 0.1f);
        }
    }
    const bool lowered = FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
    if (old) LowerOldWeapon(old, lowered);
    // Early switches skip the lowering and the wait. At 1.5 seconds after loading a switch already
    // has its sound, but the new weapon appears at once.
    if (sinceLoad > kInputDelayAfterLoad) {
        if (IronsightsComponent)
            IronsightsComponent->switchMove =
                old && old->verticalWeapon && !isOffhandThrow ? kVerticalSwitchMove : kSwitchMove;
        // Remembered for the next frame should this routine be stopped during the wait.
        struct UntilRaised {
            // This object lives in the coroutine's frame. If the routine is destroyed while it
            // waits, the destructor runs with `raised` still false and queues the switch; after a
            // full wait the flag is set and nothing is queued.
            PlayerWeapons* self;
            InterruptedSwitch pending;
            bool raised = false;
            ~UntilRaised() {
                if (!raised) self->interruptedSwitches_.push_back(pending);
            }
        } lowering{this, {index, endOffhandThrow}};
        co_await WaitForSeconds(kLowerTime);
        lowering.raised = true;
    }
    FinishSwitch(index, endOffhandThrow);
}

// Visits every slot, not just the old and new ones, so exactly one weapon stays active even if
// several switches overlapped.
void PlayerWeapons::FinishSwitch(int index, bool endOffhandThrow) {
    for (int i = 0; i < slotCount(); ++i) {
        if (i == index)
            TakeInHand(index, endOffhandThrow);
        else
            PutAway(i);
    }
    if (FPSPlayerComponent) FPSPlayerComponent->changeweapon = false;
}

void PlayerWeapons::FinishInterruptedSwitches() {
    if (interruptedSwitches_.empty()) return;
    // The list is emptied before any switch is finished, and an entry added meanwhile waits for
    // the next call. Entries finish in the order they were queued, so the last one ends up in
    // hand.
    const std::vector<InterruptedSwitch> pending = std::move(interruptedSwitches_);
    interruptedSwitches_.clear();
    for (const InterruptedSwitch& s : pending) FinishSwitch(s.index, s.endOffhandThrow);
}

// A weapon already held low by running or crawling jumps to the end of its sprint clip. Otherwise
// the clip plays forward from the start, which lowers the weapon during the wait.
void PlayerWeapons::LowerOldWeapon(WeaponBehavior* old, bool lowered) {
    AnimationState* clip = SprintClip(*old);
    if (!clip) return;
    if (lowered) {
        clip->SetNormalizedTime(1.0f);
        return;
    }
    clip->SetNormalizedTime(0.0f);
    clip->SetSpeed(kSprintClipSpeed);
    old->gameObject()->GetComponent<Animation>()->CrossFade(clip->name(), kSprintFade);
}

// Needs a slot that holds a weapon, which SwitchRoutine has checked. The sights, player and camera
// get the new weapon before it is activated and initialised, while currentWeapon still names the
// former slot until InitializeWeapon returns.
void PlayerWeapons::TakeInHand(int index, bool endOffhandThrow) {
    GameObject* obj = weaponOrder[index].get();
    WeaponBehavior* w = obj->GetComponent<WeaponBehavior>();
    if (IronsightsComponent) {
        IronsightsComponent->gun = obj->transform();
        IronsightsComponent->gunObj = obj;
        IronsightsComponent->WeaponBehaviorComponent = w;
    }
    if (FPSPlayerComponent) FPSPlayerComponent->WeaponBehaviorComponent = w;
    if (CameraControlComponent) CameraControlComponent->gun = obj;
    CurrentWeaponBehaviorComponent = w;
    obj->SetActive(true);
    if (endOffhandThrow) {
        w->isOffhandThrow = true;
        // Replaces the time set when the switch began: the lock now ends kSwitchLock minus 0.5
        // seconds from this moment.
        switchTime = Time::time() - kOffhandReturnShortening;
    }
    w->InitializeWeapon();
    currentWeapon = index;
    const Vector3 local = obj->transform()->localPosition();
    obj->transform()->SetLocalPosition(local + Vector3(0.0f, local.y - kRaiseDrop, 0.0f));
    if (Time::timeSinceLevelLoad() > kInputDelayAfterLoad && IronsightsComponent)
        IronsightsComponent->switchMove = 0.0f;
    if (AnimationState* clip = SprintClip(*w)) {
        const bool lowered =
            FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
        if (lowered) clip->SetNormalizedTime(1.0f);
        // A negative speed plays the lowering clip backwards, which raises the weapon. It starts
        // from the end position that PutAway left behind. While running or crawling the clip stays
        // at its end and the weapon stays low.
        clip->SetSpeed(lowered ? kSprintClipSpeed : -kSprintClipSpeed);
        obj->GetComponent<Animation>()->CrossFade(clip->name(), kSprintFade);
    }
}

void PlayerWeapons::PutAway(int slot) {
    GameObject* obj = weaponOrder[slot].get();
    if (!obj) return;
    obj->transform()->SetPosition(myTransform->position());
    if (WeaponBehavior* w = obj->GetComponent<WeaponBehavior>()) {
        // Stored in the lowered pose, so that the next TakeInHand can raise it from there.
        if (AnimationState* clip = SprintClip(*w)) clip->SetNormalizedTime(1.0f);
        w->sprintState = true;
    }
    obj->SetActive(false);
}

// The display mesh changes at once, while the weapon itself follows only after the lowering time.
void PlayerWeapons::SelectFirearm(int slot, GameObject* mesh) {
    ShowOnly(mesh, {m1911mesh.get(), shotgunmesh.get(), mp5mesh.get(), ak47mesh.get(), m4mesh.get(),
                    snipermesh.get()});
    SelectWeapon(slot);
}

void PlayerWeapons::weapon1() {
    SelectWeapon(0);
}
void PlayerWeapons::weapon2() {
    SelectWeapon(1);
}
void PlayerWeapons::weapon3() {
    SelectWeapon(2);
}
void PlayerWeapons::weapon4() {
    SelectFirearm(kPistolSlot, m1911mesh.get());
}
void PlayerWeapons::weapon5() {
    SelectFirearm(4, shotgunmesh.get());
}
void PlayerWeapons::weapon6() {
    SelectFirearm(5, mp5mesh.get());
}
void PlayerWeapons::weapon7() {
    SelectFirearm(6, ak47mesh.get());
}
void PlayerWeapons::weapon8() {
    SelectFirearm(7, m4mesh.get());
}
void PlayerWeapons::weapon9() {
    SelectFirearm(8, snipermesh.get());
}
void PlayerWeapons::weapon10() {
    SelectWeapon(9);
}
// Two slots share this selection and take turns: with `katana` false it asks for slot 10, and the
// next call asks for 11.
void PlayerWeapons::weapon11() {
    SelectWeapon(katana ? 11 : 10);
    katana = !katana;
}
void PlayerWeapons::weapon12() {
    // Passed as an off-hand throw, so a grenade with cycleSelect off is still accepted.
    SelectWeapon(grenadeWeapon, true, false);
}
void PlayerWeapons::weapon13() {
    SelectWeapon(15);
}
void PlayerWeapons::weapon14() {
    SelectWeapon(16);
}

// ---- Grenades: the type switch, the off-hand throw and the direct throw ----

bool PlayerWeapons::GrenadeReady(const WeaponBehavior* grenade) const {
    return grenade && grenade->haveWeapon && grenade->ammo > 0;
}

// Moves on to the next type and wraps at the end: with two types, 1 leads to 0. If the next type
// is not owned or has no ammo, the current one is kept and shown instead. If that is not ready
// either, no switch takes place.
void PlayerWeapons::SwitchGrenadeType(const InputControl& in) {
    if (!in.selectGrenPress || displayingGrenade || grenadeOrder.empty()) return;
    const int last = static_cast<int>(grenadeOrder.size()) - 1;
    auto behaviourAt = [this](int i) {
        return grenadeOrder[static_cast<size_t>(i)]
                   ? grenadeOrder[static_cast<size_t>(i)]->GetComponent<WeaponBehavior>()
                   : nullptr;
    };
    const int next = currentGrenade >= last ? 0 : currentGrenade + 1;
    if (GrenadeReady(behaviourAt(next))) currentGrenade = next;
    GrenadeWeaponBehaviorComponent = behaviourAt(currentGrenade);
    if (!GrenadeReady(GrenadeWeaponBehaviorComponent.get())) return;
    grenadeWeapon = GrenadeWeaponBehaviorComponent->weaponNumber;
    // Must be stored before SelectWeapon, which can change currentWeapon to the grenade's slot.
    prevWepToGrenIndex = currentWeapon;
    displayingGrenade = true;
    grenDisplayTime = Time::time();
    SelectWeapon(grenadeWeapon, true, false);
    StartRoutine(DisplayGrenadeSwitch());
}

Routine PlayerWeapons::DisplayGrenadeSwitch() {
    // The way back is silent too: a grenade shown at 10.0 goes away at 11.0, while
    // displayingGrenade holds until after 12.0.
    co_await WaitForSeconds(kGrenadeShownTime);
    SelectWeapon(prevWepToGrenIndex, false, true);
}

// The order matters. offhandThrowActive silences the switch and the previous slot is saved before
// SelectWeapon; pullGrenadeState is raised after it, or SwitchRoutine would refuse the grenade
// itself. From then on other selections are refused until Update sees grenadeThrownState and
// brings the old weapon back.
void PlayerWeapons::StartOffhandThrow(const InputControl& in) {
    if (grenadeWeapon == currentWeapon || !GrenadeWeaponBehaviorComponent ||
        GrenadeWeaponBehaviorComponent->ammo <= 0 || displayingGrenade || !in.grenadeHold ||
        pullGrenadeState || grenadecheck)
        return;
    grenadecheck = true;
    StartRoutine(delaycheckgrenade());
    offhandThrowActive = true;
    prevWepToGrenIndex = currentWeapon;
    SelectWeapon(grenadeWeapon, true, false);
    pullGrenadeState = true;
    grenadeThrownState = false;
}

// grenadecheck blocks a new off-hand throw for 2 seconds, and the touch button is hidden for the
// same time.
Routine PlayerWeapons::delaycheckgrenade() {
    if (grenadetouch) grenadetouch->SetActive(false);
    co_await WaitForSeconds(kGrenadeButtonCooldown);
    grenadecheck = false;
    if (grenadetouch) grenadetouch->SetActive(true);
}

void PlayerWeapons::ReadDirectThrow(const InputControl& in) {
    if (!in.throwgrenadebool || throwgrenade) return;
    // Set before the throw and cleared by delaytrhow after 3 seconds, so holding the button does
    // not throw a grenade each frame.
    throwgrenade = true;
    StartRoutine(delaytrhow());
    ThrowGren();
}

Routine PlayerWeapons::delaytrhow() {
    co_await WaitForSeconds(kDirectThrowCooldown);
    throwgrenade = false;
}

// Throws a pooled grenade directly, without a weapon switch. In first person it starts 2 units
// ahead of the camera; in third person 2 ahead of the player and 0.8 up. Without a pool or a
// starting transform nothing is thrown.
void PlayerWeapons::ThrowGren() {
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const Transform* from = thirdPerson && playerObj ? playerObj->transform() : mainCamTransform.get();
    if (!from || !KelObjectPool::instance) return;
    Vector3 at = from->position() + from->forward() * kThrowAhead;
    if (thirdPerson) at += from->up() * kThirdPersonThrowHeight;
    projectile = KelObjectPool::instance->SpawnPooledObj(kThrownGrenadePool, at, from->rotation());
    if (!projectile) return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // The grenade appears close to the player, so it must not collide with the walking capsule.
    if (Collider* own = projectile->GetComponent<Collider>(); own && walker && walker->capsule)
        Physics::IgnoreCollision(own, walker->capsule.get(), true);
    projBody = projectile->GetComponent<Rigidbody>();
    if (projBody) {
        // A pooled body may still carry motion from its last use. It is stopped before the
        // impulse, so that each throw starts the same way.
        projBody->SetVelocity(Vector3::zero);
        projBody->SetAngularVelocity(Vector3::zero);
        projBody->AddForce(from->forward() * kThrowImpulse, ForceMode::Impulse);
    }
    if (FPSPlayerComponent) FPSPlayerComponent->throwgrenadesound();
}

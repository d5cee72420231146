/*
 * Runs the weapon slots: one slot is in hand at a time, and keys, wheel, buttons, drops and
 * grenade throws pick the next one. SelectWeapon starts a routine that lowers the old weapon,
 * takes the new one in hand and then keeps selection input locked for a while. Because that
 * routine can be stopped midway, pending switches are also recorded so that a later frame can
 * complete them. An off-hand throw remembers the slot it left and returns there once the grenade
 * is reported thrown.
 */
#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class InputControl;
class Ironsights;
class Transform;
class WeaponBehavior;

// The weapon root: slots, selection, switching and grenades.
class PlayerWeapons : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<GameObject> projectile;
    Ref<Rigidbody> projBody;
    bool throwgrenade = false;
    bool grenadecheck = false;
    Ref<GameObject> grenadetouch;
    Ref<Animation> WeaponMeshAnimationComponent;
    Ref<Animation> WeaponObjAnimationComponent;
    Ref<Animation> CurWeaponObjAnimationComponent;
    Ref<Animation> CameraAnimationComponent;
    int firstWeapon = 0;
    int maxWeapons = 10;
    // Start takes this slot in hand if it is owned, otherwise slot 0. It is left out of
    // totalWeapons: owning 1, 3 and 5 gives a total of 2.
    int backupWeapon = 1;
    int grenadeWeapon = 0;
    int totalWeapons = 0;
    // Still names the old slot while that weapon is being lowered: 0.15 s into a switch from 3 to
    // 5 it reads 3, and at 0.25 s it reads 5.
    int currentWeapon = 0;
    // An index into grenadeOrder, whereas grenadeWeapon is a slot number: with slots 10 and 11 in
    // the order, index 1 goes with grenadeWeapon 11. A type without ammo is not switched to.
    int currentGrenade = 0;
    std::vector<Ref<GameObject>> weaponOrder;
    std::vector<Ref<WeaponBehavior>> weaponBehaviors;
    std::vector<Ref<GameObject>> grenadeOrder;
    Ref<GameObject> ammoGuiObjInstance;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;
    Color waterMuzzleFlashColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float switchTime = 0.0f;
    float sprintSwitchTime = 0.0f;
    bool switching = false;
    bool displayingGrenade = false;
    float grenDisplayTime = 0.0f;
    bool sprintSwitching = false;
    bool dropWeapon = false;
    Ref<AudioClip> changesnd;
    bool audioPaused = false;
    std::vector<Ref<AudioSource>> aSources;
    Ref<AudioSource> aSource;
    Ref<Transform> sunLightObj;
    int prevWepToGrenIndex = 0;
    bool pullGrenadeState = false;
    // Set from outside when the grenade has left the hand. The next frame ends the throw and
    // starts the switch back to prevWepToGrenIndex.
    bool grenadeThrownState = false;
    bool offhandThrowActive = false;
    Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
    bool katana = false;
    Ref<GameObject> m1911mesh;
    Ref<GameObject> mp5mesh;
    Ref<GameObject> m4mesh;
    Ref<GameObject> ak47mesh;
    Ref<GameObject> snipermesh;
    Ref<GameObject> shotgunmesh;
    // Turns true once the opening pistol selection has been made, so that it does not override
    // later choices.
    bool first = false;

    static constexpr int kEmptyHandsSlot = 0;
    static constexpr int kPistolSlot = 3;
    // Counted from the start of the switch, so it includes kLowerTime: about 0.67 s remain once
    // the new weapon is in hand.
    static constexpr float kSwitchLock = 0.87f;
    static constexpr float kLowerTime = 0.2f;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
    void UpdateTotalWeapons();
    // Clears ownership at once, but the replacement comes on a later frame: another counting
    // weapon if one is left, else the backup, or empty hands when the player is nearly dead.
    void DropWeapon(int weapon);
    void GiveAllWeaponsAndAmmo();

    void weapon1();
    void weapon2();
    void weapon3();
    void weapon4();
    void weapon5();
    void weapon6();
    void weapon7();
    void weapon8();
    void weapon9();
    void weapon10();
    void weapon11();
    void weapon12();
    void weapon13();
    void weapon14();

    // The direct throw: a grenade from pool 16 launched ahead of the view, without any weapon motion.
    void ThrowGren();
    Routine DisplayGrenadeSwitch();
    Routine delaycheckgrenade();
    Routine delaytrhow();

    // The behaviour of `slot`, or null for a slot outside the list or without one.
    WeaponBehavior* SlotBehavior(int slot) const;
    int slotCount() const { return static_cast<int>(weaponOrder.size()); }

  private:
    void SwitchGrenadeType(const InputControl& in);
    void StartOffhandThrow(const InputControl& in);
    void ReadDirectThrow(const InputControl& in);
    bool GrenadeReady(const WeaponBehavior* grenade) const;
    Routine SwitchRoutine(int index, bool isOffhandThrow, bool endOffhandThrow);
    bool InputBlockOpen() const;
    void ReadDrop();
    void CycleWeapons();
    void CyclePrevious();
    // A slot found beyond 8 yields the pistol if that is owned: from 8 with 3 and 9 owned the
    // result is 3, without the pistol it is 9.
    void CycleNext();
    void ReadNumberKeys();
    bool Eligible(int slot) const;
    int WrapSearch(bool skipBackup) const;
    void SelectFirearm(int slot, GameObject* mesh);
    void UpdateTimers();
    void PauseRootAudio();
    void LowerOldWeapon(WeaponBehavior* old, bool lowered);
    void TakeInHand(int index, bool endOffhandThrow);
    void PutAway(int slot);
    static AnimationState* SprintClip(WeaponBehavior& weapon);

    // Switches whose routine was stopped while the old weapon was lowered (every routine of the root
    // cancelled, or the root put away): the next frame takes their weapon in hand, so the old one is never
    // left lowered with nothing else in hand.
    struct InterruptedSwitch {
        int index;
        bool endOffhandThrow;
    };
    void FinishSwitch(int index, bool endOffhandThrow);
    void FinishInterruptedSwitches();
    // A switch that ran to its end must leave no entry here, or stopping the routines later would
    // repeat it.
    std::vector<InterruptedSwitch> interruptedSwitches_;
};

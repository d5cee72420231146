/*
 * Holds the player's state and advances it frame by frame. Start links the camera, weapon and NPC
 * companions and builds the on-screen texts; Update then takes one snapshot of the weapon in hand
 * and runs pause, time scale, needs, aim, crosshair and use steps in a fixed order, and LateUpdate
 * places the crosshair. Damage, healing, hunger and thirst meet in hitPoints, and reaching zero
 * leads to Die. Timed work such as bullet time, the wanted level and the taxi runs in routines
 * that share member flags with the frame steps. A missing companion makes its step do less or
 * nothing.
 */
#include "game/player/FPSPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/services/Application.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/campaign/CampaignTexts.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/HungerText.h"
#include "game/player/InputControl.h"
#include "game/player/MainMenu.h"
#include "game/player/MovePlayerAndCamera.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/ThirstText.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponPickup.h"
#include "game/weapons/WeaponPivot.h"

// Names matter in both lists: Die, for example, is sent by name from ApplyDamage and
// UpdateHungerStep, so renaming the method means changing those strings as well.
REGISTER_COMPONENT(FPSPlayer, Behaviour) {
    FIELDS(
        IronsightsComponent, InputComponent, FPSWalkerComponent, PlayerWeaponsComponent,
        WorldRecenterComponent, WeaponBehaviorComponent, MouseLookComponent, WeaponEffectsComponent,
        WeaponPivotComponent, CameraControlComponent, NPCRegistryComponent, NPCMgrObj, FPSPlayerComponent,
        moveplayer, AIComponent, MainMenuComponent, mainCamTransform, myTransform, weaponObj, children,
        weaponCameraObj, healthGuiObj, healthGuiObjInstance, ammoGuiObj, hungerGuiObj, hungerGuiObjInstance,
        thirstGuiObj, thirstGuiObjInstance, helpGuiObj, helpGuiObjInstance, CrosshairGuiObj,
        CrosshairGuiObjInstance, CrosshairGuiTexture, hitmarkerGuiObj, hitmarkerGuiObjInstance,
        hitmarkerGuiTexture, HealthText, HungerText, HungerText2, HungerGUIText, ThirstText, ThirstText2,
        ThirstGUIText, lifeplayerbar, crosshairWidth, crossRect, crosshairSize, oldWidth, hitPoints,
        maximumHitPoints, showHealth, showAmmo, showHpUnderZero, invulnerable, regenerateHealth,
        maxRegenHealth, healthRegenDelay, healthRegenRate, timeLastDamaged, lowlife, gotHitTimer, PainColor,
        painTexture, painScreenKickAmt, kickactive, blockParticles, blockParticlesPos, blockState, blockAngle,
        diebool, restarting, removeTemplateRoot, usePlayerHunger, maxHungerPoints, hungerInterval,
        hungerPoints, lastHungerTime, lastStarveTime, starveInterval, starveDmgAmt, usePlayerThirst,
        maxThirstPoints, thirstInterval, thirstPoints, lastThirstTime, lastThirstDmgTime, thirstDmgInterval,
        thirstDmgAmt, allowBulletTime, bulletTimeActive, bulletTimeSpeed, bullettimefxstate, initialFixedTime,
        sloMoMoveSpeed, pausedTime, backstabBtTime, backstabBtState, pauseTime, bulleton, zoomed,
        zoomBtnState, zoomStopTime, zoomStart, zoomStartState, zoomEnd, zoomEndState, zoomDelay, dzAiming,
        raycastCrosshair, crosshairEnabled, crosshairVisibleState, crosshairTextureState, useSwapReticle,
        aimingReticle, hitmarkerReticle, pickupReticle, swapReticle, noPickupReticle, pickupTex,
        pickupReticleColor, reticleColor, hitmarkerColor, hitTime, hitMarkerState, rayMask, reachDistance,
        camCrosshairPos, crosshairPos, usePressTime, useReleaseTime, useState, pressButtonUpState,
        pickUpBtnState, objToPickup, canBackstab, moveCommandedTime, menuDisplayed, menuTime, paused,
        aSources, otherfx, hitmarkfx, otherfx2, painLittle, painBig, painDrown, die, dieDrown, gasp,
        enterBulletTimeFx, exitBulletTimeFx, hitMarker, claxon, claxon2, cashclip, timeup, errorclip,
        blipclip, siren, flash, throwgren, healthsound, policedown1, policedown2, policepursuit, policebackup,
        radiopoliceaudio, actionmusic, actionmusic2, actionmusic3, actionmusic4, actionmusic5, catchBreath,
        jumpfx, repairsound, pausemenu, carshopmenu, iconminigun, rpgicon, win, Soldier, radarpointobj, lose,
        GoldText, Score, ScoreGranny, carshopbutton, usecarbutton, carshopbuttontext, usecarbuttontext,
        bulletON, bulletOFF, grannys, Granny0, Granny1, Granny2, Granny3, Granny4, reloadbut, begin, cf2obj,
        canvasdriving, taxinocamera, respawnedcar, respawntext, repairmoney, repairmoneytext, flashlight,
        flashlightonbool, lightscar, presslight, icontaxi, seaplaneinv, gotowaterobj, gotowater, decalblood,
        police, policestar, policefloat, radiopolice, pauseradio, policeseecount, policepursuitactive,
        policebackupplay, pausedown, pausemusic, ordersearch, shooted, copcartransform, ordercartransform,
        copcaractive, ordercaractive, copcaractiveint, ordercaractiveint, zombieglobal, zombienormal,
        dogzombie, infernaldog, ripper, rock, assassin, eyes, destroyer, soldier, policeman, ordercar,
        ordercarARMOR, predestian, predestianmax, destroyernumber, watchernumber, infernalnumber, rocknumber,
        assassinnumber, rippernumber, destroyerbool, watcherbool, infernalbool, rockbool, assassinbool,
        ripperbool, activespawner, spawndelayint, spawn2, carcopnormalint, taxi1, taxi2, taxi3, taxi4,
        taxinumber, taxiActivated, taxifirst, taxigroup, distancetaxi, claxonactive, ontaxi, taxinear,
        taxivelocity, velocity, trafficcars, inittraffic, path1, path2, path4, pathinterior, changepathbool,
        trafficpathsobj, basictrafficobj, delaycreate, driving, thirdperson, night, waterstay, cubecoll,
        usemedkitbool, van1, flat1, missionobj, missionienume, truckobjective, vanhostages, flatbedgold, vip,
        goldfinal, rescuefinal, finishmission, initmission, zombieson, deadallcops, onthelevel1,
        onthelevelbool, timeseconds, timemoney, timeshot, moneytimeon, timemission, targetdistance, reload,
        changeweapon, hummercar, buggycar, sedancar, classiccar, sportcar, suvcar, hummercarbool,
        buggycarbool, sedancarbool, classiccarbool, sportcarbool, suvcarbool, showHelpText, taxiChoiceHeight);
    METHODS(Die, UpdateHunger, UpdateThirst, usemedkit, reviveinmortal, delayinmortal, Destroysound,
            UpdateHitTime, UpdateHitmarker, UpdateReticle, ActivateBulletTime, bullettimeon, PauseButton,
            CarShop, flashlighton, carlighton, cashsound, sirensound, errorsound, throwgrenadesound,
            emptysound, timeupsound, updatemissiontime, activespawnerinit, onlevelactive, respawnmsg,
            initmusic, Updatestars, Updatestarspolice, Updatestars2, policepursuiton, policebackupon,
            policedown, shootedon, claxonsound, claxonsound2);
}

namespace {

void WarnMissing(std::string_view what, std::string_view consequence) {
    Debug::LogWarning("FPSPlayer: " + std::string(what) + " not found; " + std::string(consequence));
}

// Calls a method that the target's class offers by name. Companions whose behaviour is not written
// yet offer none, and the caller then skips the step.
bool CallByName(Component* target, std::string_view method, const MessageArg& arg = {}) {
    if (!target) return false;
    const MethodInfo* info = target->type().FindMethod(method);
    // The false result tells the caller that nothing ran: Start then warns that the player was not
    // moved, and DamageBody takes the car's point off itself.
    if (!info) return false;
    info->call(target, arg);
    return true;
}

// Walks down by child index, so {0, 0} means the first child of the first child. Indices must not
// be negative. A missing level ends the walk with null, and so does a last object without a Text,
// which lets callers skip the caption.
Text* TextOfChild(GameObject* parent, std::initializer_list<int> path) {
    if (!parent) return nullptr;
    Transform* t = parent->transform();
    for (int index : path) {
        if (index >= t->childCount()) return nullptr;
        t = t->GetChild(index);
    }
    return t->gameObject()->GetComponent<Text>();
}

// Health text values are whole numbers, halves to the even neighbour.
float RoundedForText(float value) {
    // So 62.5 is shown as 62 and 63.5 as 64.
    return static_cast<float>(Mathf::RoundToInt(value));
}

Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

void FPSPlayer::Start() {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Culture::SetCurrent("es-ES");
    // The children are copied to a separate list because detaching one changes the root's own
    // list. All of them, the player included, have to be loose before the root is destroyed, or
    // they would go with it.
    if (removeTemplateRoot) {
        if (Transform* root = transform()->parent()) {
            std::vector<Transform*> loose = root->children();
            for (Transform* child : loose) child->SetParent(nullptr, true);
            Object::Destroy(root->gameObject());
        }
    }
    thirdperson = true;
    lowlife = false;
    // Set before the heads-up builders run, since they take their facing from myTransform without
    // a null test.
    myTransform = transform();
    KeyValueStore::SetInt(StoreKeys::kBlood, 1);
    LinkCompanions();
    TakeSoundSources();
    Time::SetTimeScale(1.0f);
    // EaseBulletTime multiplies this base by the time scale instead of scaling the current step,
    // so repeated frames do not shrink it further. With a base of 0.02 and a scale of 0.5, physics
    // steps at 0.01.
    initialFixedTime = Time::fixedDeltaTime();
    usePressTime = 0.0f;
    // A start value far in the past keeps UseUsable from seeing a tap before the first press: 0 -
    // (-8) is 8, well above the 0.4 limit.
    useReleaseTime = -8.0f;
    IgnorePlayerLayerPairs();
    CreateHeadsUp();
    if (usePlayerHunger) CreateHungerHeadsUp();
    if (usePlayerThirst) CreateThirstHeadsUp();
    if (lifeplayerbar) lifeplayerbar->SetActive(true);
    SetUpSurvivalEnemies();
    if (KeyValueStore::GetInt(StoreKeys::kTouch) == 1 && reloadbut) reloadbut->SetActive(false);
    // The store holds the switch inverted, with 0 for allowed. SwitchBulletTime writes it the same
    // way.
    allowBulletTime = KeyValueStore::GetInt(StoreKeys::kBulletOff) == 0;
    if (gotowaterobj) gotowater = gotowaterobj->transform()->position();
    predestianmax = 5;
    if (seaplaneinv) seaplaneinv->SetActive(false);
    if (!moveplayer)
        WarnMissing("MovePlayerAndCamera (moveplayer)", "the player starts where the scene put it");
    else if (!CallByName(moveplayer.get(), "movetohouse"))
        WarnMissing("MovePlayerAndCamera.movetohouse", "the player starts where the scene put it");
    if (begin) begin->SetActive(true);
    SetCarCaptions();
    StartRoutine("TaxiChoice", TaxiChoice());
    // Both routines run beside the frame steps from here on. They are started last, after the
    // companions and texts they may work next to have been set up.
    StartRoutine("TrafficGate", TrafficGate());
}

// Finds the companions in order of dependence: the camera first, then mouse look and menu on its
// parent, then the weapon object through CameraControl, and finally the weapon components on that
// object. Each gap is reported with its consequence and leaves the pointer null, which the frame
// steps test for.
void FPSPlayer::LinkCompanions() {
    Camera* mainCamera = Camera::main();
    GameObject* cameraObj = mainCamera ? mainCamera->gameObject() : GameObject::Find("Main Camera");
    if (cameraObj) {
        mainCamTransform = cameraObj->transform();
        if (Transform* pivot = cameraObj->transform()->parent()) {
            MouseLookComponent = pivot->gameObject()->GetComponent<SmoothMouseLook>();
            MainMenuComponent = pivot->gameObject()->GetComponent<MainMenu>();
        }
        CameraControlComponent = cameraObj->GetComponent<CameraControl>();
    } else {
        WarnMissing("the main camera", "no camera kick or death view");
    }
    IronsightsComponent = gameObject()->GetComponent<Ironsights>();
    InputComponent = gameObject()->GetComponent<InputControl>();
    FPSWalkerComponent = gameObject()->GetComponent<FPSRigidBodyWalker>();
    WorldRecenterComponent = gameObject()->GetComponent<WorldRecenter>();
    if (!IronsightsComponent) WarnMissing("Ironsights on the player", "no sights");
    if (!InputComponent) WarnMissing("InputControl on the player", "no player input");
    if (!FPSWalkerComponent) WarnMissing("FPSRigidBodyWalker on the player", "no walking");
    if (!WorldRecenterComponent) WarnMissing("WorldRecenter on the player", "the world is not re-centred");
    if (!MouseLookComponent) WarnMissing("SmoothMouseLook on the main camera's parent", "no mouse look");
    if (!MainMenuComponent) WarnMissing("MainMenu on the main camera's parent", "no debug menu");
    // weaponObj is handed over here, so this has to come before the weapon components are looked
    // up. A missing camera was reported above, and the second warning is therefore kept for a
    // camera that lacks its control.
    if (CameraControlComponent) {
        weaponObj = CameraControlComponent->weaponObj;
    } else if (cameraObj) {
        WarnMissing("CameraControl on the main camera", "no camera control");
    }
    if (weaponObj) {
        WeaponEffectsComponent = weaponObj->GetComponent<WeaponEffects>();
        PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
        if (!WeaponEffectsComponent) WarnMissing("WeaponEffects on the weapon object", "no weapon effects");
        if (!PlayerWeaponsComponent) WarnMissing("PlayerWeapons on the weapon object", "no weapons");
    } else {
        WarnMissing("the weapon object (CameraControl.weaponObj)", "no weapons");
    }
    FPSPlayerComponent = this;
    menuDisplayed = false;
    NPCMgrObj = GameObject::Find("NPC Manager");
    if (NPCMgrObj) NPCRegistryComponent = NPCMgrObj->GetComponent<NPCRegistry>();
    if (!NPCRegistryComponent) WarnMissing("NPCRegistry on \"NPC Manager\"", "no characters follow orders");
}

void FPSPlayer::TakeSoundSources() {
    std::vector<AudioSource*> sources = gameObject()->GetComponents<AudioSource>();
    aSources.assign(sources.begin(), sources.end());
    if (sources.size() < 3)
        Debug::LogWarning("FPSPlayer: the player has " + std::to_string(sources.size()) +
                          " AudioSources instead of three; the missing ones stay silent");
    // The order of the AudioSource components on the player decides their roles, so reordering
    // them in the scene swaps the sounds' channels. With fewer than three the later roles become
    // null, and PlayOn skips those.
    otherfx = sources.size() > 0 ? sources[0] : nullptr;
    hitmarkfx = sources.size() > 1 ? sources[1] : nullptr;
    otherfx2 = sources.size() > 2 ? sources[2] : nullptr;
    // A spatial blend of 0 makes the sound plain 2D, so its loudness does not depend on where the
    // listener stands.
    for (AudioSource* source : {otherfx.get(), hitmarkfx.get(), otherfx2.get()})
        if (source) source->spatialBlend = 0.0f;
}

void FPSPlayer::IgnorePlayerLayerPairs() {
    // A pair with the same number twice makes a layer ignore itself: {13, 13} stops objects on the
    // character layer from colliding with one another.
    static constexpr std::array<std::pair<int, int>, 9> kPairs = {
        {{11, 12}, {12, 12}, {11, 13}, {13, 13}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}}};
    for (auto [a, b] : kPairs) Physics::IgnoreLayerCollision(a, b, true);
}

void FPSPlayer::CreateHeadsUp() {
    const Quaternion facing = myTransform->rotation();
    // Crosshair positions are fractions of the screen, not pixels, so 0.5 and 0.5 is the middle at
    // any resolution. PlaceCrosshair converts to the same units.
    const Vector3 screenCentre(0.5f, 0.5f, 0.0f);
    if (healthGuiObj)
        healthGuiObjInstance = Object::Instantiate(healthGuiObj.get(), Vector3::zero, facing);
    else
        WarnMissing("the health text template (healthGuiObj)", "no health on screen");
    if (showHelpText && helpGuiObj)
        helpGuiObjInstance = Object::Instantiate(helpGuiObj.get(), Vector3::zero, facing);
    if (CrosshairGuiObj) {
        CrosshairGuiObjInstance =
            Object::Instantiate(CrosshairGuiObj.get(), screenCentre, Quaternion::identity);
        // The texture is taken from the new instance and not from the template, so the later
        // changes of picture, size and colour leave the template as it was.
        CrosshairGuiTexture = CrosshairGuiObjInstance->GetComponent<GUITexture>();
    }
    if (hitmarkerGuiObj) {
        hitmarkerGuiObjInstance =
            Object::Instantiate(hitmarkerGuiObj.get(), screenCentre, Quaternion::identity);
        hitmarkerGuiTexture = hitmarkerGuiObjInstance->GetComponent<GUITexture>();
    }
    if (CrosshairGuiTexture) CrosshairGuiTexture->texture = aimingReticle;
    if (hitmarkerGuiTexture) {
        hitmarkerGuiTexture->texture = hitmarkerReticle;
        hitmarkerGuiTexture->SetEnabled(false);
    }
    pickupReticleColor = WithAlpha(pickupReticleColor, 0.5f);
    // Alpha 0 is how a switched-off crosshair stays invisible. The colour has to be final here,
    // because the next lines copy it to the textures.
    reticleColor = WithAlpha(reticleColor, crosshairEnabled ? 0.25f : 0.0f);
    if (CrosshairGuiTexture) CrosshairGuiTexture->color = reticleColor;
    if (hitmarkerGuiTexture) hitmarkerGuiTexture->color = crosshairEnabled ? hitmarkerColor : reticleColor;

    if (healthGuiObjInstance) {
        // The leading :: names the class, since the plain name inside FPSPlayer means the member.
        // Passing true also finds a text on an inactive child.
        HealthText = healthGuiObjInstance->GetComponentInChildren<::HealthText>(true);
        if (!HealthText) WarnMissing("HealthText in the health text template", "no health on screen");
        // The value is written before the object may be hidden, so a text that is switched on
        // later starts with the right number.
        ShowHealth();
        if (!showHealth) healthGuiObjInstance->SetActive(false);
    }
}

void FPSPlayer::CreateHungerHeadsUp() {
    if (!hungerGuiObj) {
        WarnMissing("the hunger text template (hungerGuiObj)", "hunger is not shown");
        return;
    }
    hungerGuiObjInstance = Object::Instantiate(hungerGuiObj.get(), Vector3::zero, myTransform->rotation());
    HungerText = hungerGuiObjInstance->GetComponentInChildren<::HungerText>(true);
    std::vector<::HungerText*> all = hungerGuiObjInstance->GetComponentsInChildren<::HungerText>(true);
    HungerText2.assign(all.begin(), all.end());
    if (HungerText) {
        HungerText->hungerGui = RoundedForText(hungerPoints);
        HungerGUIText = HungerText->gameObject()->GetComponent<GUIText>();
    }
    // The list also contains the first text, so index 1 is the second one and exists only when the
    // size is above 1. UpdateHunger keeps both texts on the same value.
    if (HungerText2.size() > 1) HungerText2[1]->hungerGui = RoundedForText(hungerPoints);
}

// Built the same way as the hunger display, with its own template and texts. Without the template,
// thirst still rises and still hurts; it is just not shown.
void FPSPlayer::CreateThirstHeadsUp() {
    if (!thirstGuiObj) {
        WarnMissing("the thirst text template (thirstGuiObj)", "thirst is not shown");
        return;
    }
    thirstGuiObjInstance = Object::Instantiate(thirstGuiObj.get(), Vector3::zero, myTransform->rotation());
    ThirstText = thirstGuiObjInstance->GetComponentInChildren<::ThirstText>(true);
    std::vector<::ThirstText*> all = thirstGuiObjInstance->GetComponentsInChildren<::ThirstText>(true);
    ThirstText2.assign(all.begin(), all.end());
    if (ThirstText) {
        ThirstText->thirstGui = RoundedForText(thirstPoints);
        ThirstGUIText = ThirstText->gameObject()->GetComponent<GUIText>();
    }
    if (ThirstText2.size() > 1) ThirstText2[1]->thirstGui = RoundedForText(thirstPoints);
}

void FPSPlayer::SetUpSurvivalEnemies() {
    KeyValueStore::SetInt(StoreKeys::kGrannyNumber, 0);
    const int survival = KeyValueStore::GetInt(StoreKeys::kSurvivalMode);
    // Outside survival mode one enemy at most is switched on, and either of the two stored flags
    // is enough for it.
    if (survival == 0 &&
        (KeyValueStore::GetInt(StoreKeys::kGranny1) == 1 || KeyValueStore::GetInt(StoreKeys::kGranny) == 1)) {
        if (Granny0) Granny0->SetActive(true);
    }
    if (survival != 1) return;
    if (grannys) {
        grannys->SetActive(true);
        if (Text* counter = TextOfChild(grannys.get(), {0}))
            counter->text = "x" + Culture::ToString(KeyValueStore::GetInt(StoreKeys::kGrannyNumber));
    }
    // Level 1 writes the full wave of five to the store before the wave is read back, so it
    // overrides whatever an earlier game left there.
    if (KeyValueStore::GetInt(StoreKeys::kLevel) == 1) KeyValueStore::SetInt(StoreKeys::kGrannyInitWave, 5);
    const int wave = KeyValueStore::GetInt(StoreKeys::kGrannyInitWave);
    // The range test protects the array below, which has five entries. A stored wave outside 1 to
    // 5 switches on no enemy.
    if (wave < 1 || wave > 5) return;
    const std::array<GameObject*, 5> enemies = {Granny0.get(), Granny1.get(), Granny2.get(), Granny3.get(),
                                                Granny4.get()};
    // A wave of 3 switches on Granny0, Granny1 and Granny2; empty slots are skipped but still
    // count.
    for (int i = 0; i < wave; ++i)
        if (enemies[i]) enemies[i]->SetActive(true);
}

namespace {

constexpr float kBulletTimeRate = 3.0f;    // time-scale change per second of frame time
constexpr float kBulletTimeSnap = 0.05f;   // this close to 1 the time scale snaps back
constexpr float kBulletTimeCheck = 0.1f;   // how often a running bullet time checks its end
constexpr float kSlowMotionScale = 0.1f;   // the slow motion of a vehicle kill
constexpr float kSlowMotionLength = 2.0f;  // seconds of game time
constexpr float kHitMarkerTime = 0.3f;
constexpr float kTapTime = 0.4f;             // a use press shorter than this is a tap
constexpr float kSprintUseDelay = 0.4f;      // no use ray this long after a sprint
constexpr float kZoomDelayToggle = 999.0f;   // a toggle never ends at release
constexpr float kZoomDelayBoth = 0.4f;       // a longer hold ends the aim at release
constexpr float kCrosshairShowDelay = 0.2f;  // after the aim ends
constexpr float kMoveOrderInterval = 0.5f;
constexpr float kMoveOrderRange = 500.0f;
constexpr float kCrosshairRange = 100.0f;
constexpr float kCrosshairFarPoint = 2000.0f;
constexpr float kCrosshairFollow = 80.0f;     // per second of smoothed frame time
constexpr float kThirdPersonRayAhead = 0.5f;  // past the player, so the ray does not start inside it
constexpr int kSniperSlot = 8;
constexpr int kCharacterLayer = 13;
constexpr int kGroundLayer = 0;
constexpr int kStreetLayer = 10;

}  // namespace

// What the frame step reads of the weapon in hand. Without one the hands are empty: nothing to aim,
// a plain crosshair, no melee.
struct FPSPlayer::WeaponState {
    bool present = false;
    bool canZoom = false;
    bool zoomIsBlock = false;
    bool showZoomedCrosshair = false;
    // The defaults describe empty hands and matter because CurrentWeaponState returns them
    // unchanged when there is no weapon. A crosshair is allowed and the magazine counts as full,
    // so ShowOrHideCrosshair waits for no reload, and unarmed keeps it from hiding the crosshair.
    bool showAimingCrosshair = true;
    bool fullMagazine = true;  // bulletsPerClip equals bulletsToReload
    float reloadEnd = 0.0f;    // reloadLastStartTime + reloadLastTime
    float meleeSwingDelay = 0.0f;
    bool unarmed = true;
    bool lastReload = false;
    Vector3 lookDirection;
};

// Copies the values once per frame so that the steps of one Update agree with each other, even
// when a use step picks up another weapon partway through.
FPSPlayer::WeaponState FPSPlayer::CurrentWeaponState() const {
    WeaponState state;
    const WeaponBehavior* w =
        PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get() : nullptr;
    // Set before the early return, so that empty hands still have a direction for the use ray.
    state.lookDirection = mainCamTransform ? mainCamTransform->forward() : Vector3::forward;
    if (!w) return state;
    state.present = true;
    state.canZoom = w->canZoom;
    state.zoomIsBlock = w->zoomIsBlock;
    state.showZoomedCrosshair = w->showZoomedCrosshair;
    state.showAimingCrosshair = w->showAimingCrosshair;
    state.fullMagazine = w->bulletsPerClip == w->bulletsToReload;
    state.reloadEnd = w->reloadLastStartTime + w->reloadLastTime;
    state.meleeSwingDelay = w->meleeSwingDelay;
    state.unarmed = w->unarmed;
    state.lastReload = w->lastReload;
    // A zero vector counts as no direction of the weapon's own, and the camera's forward set above
    // then stays.
    if (w->weaponLookDirection != Vector3::zero) state.lookDirection = w->weaponLookDirection;
    return state;
}

// The order carries data. The bullet-time switch comes before the easing that reads it,
// FollowZoomMode sets the delay that UpdateAim uses, and UpdateAim sets zoomed and zoomStopTime
// for the crosshair steps. TrackUse has to see a press before CastUseRay acts on it. Without an
// InputControl the steps that read buttons are skipped, while needs, regeneration and crosshair go
// on.
void FPSPlayer::Update() {
    const WeaponState w = CurrentWeaponState();
    const InputControl* in = InputComponent.get();
    if (in) {
        ToggleDebugMenu(*in);
        if (in->medkit && hitPoints < 100.0f && KeyValueStore::GetInt(StoreKeys::kFirstAid) > 0) usemedkit();
        ReadPauseKey(*in);
        SwitchBulletTime(*in);
    }
    EaseBulletTime();
    FollowZoomMode();
    RegenerateHealth();
    UpdateHungerStep();
    UpdateThirstStep();
    if (in) UpdateAim(*in, w);
    SizeCrosshair();
    UpdateHitmarker();
    ShowOrHideCrosshair(w);
    SetCrosshairAlpha(w);
    if (!in) return;
    TrackUse(*in);
    CastUseRay(*in, w);
}

// The debug menu stops time and gives it back on closing. A game paused by its pause or shop panel
// stays paused: only that panel's own Continue resumes it.
void FPSPlayer::ToggleDebugMenu(const InputControl& in) {
    if (!in.menuPress) return;
    const bool shown = MainMenuComponent ? MainMenuComponent->enabled() : menuDisplayed;
    if (MainMenuComponent) MainMenuComponent->SetEnabled(!shown);
    menuDisplayed = !shown;
    const float scale = Time::timeScale();
    // A positive scale means the menu is opening over running time, so the scale is kept for
    // later: opening at 0.35 stores 0.35, and closing at scale 0 puts it back. Under a pause panel
    // nothing is stored or restored.
    if (scale > 0.0f) {
        if (!paused) menuTime = scale;
        Time::SetTimeScale(0.0f);
    } else if (!paused) {
        Time::SetTimeScale(menuTime);
    }
}

void FPSPlayer::ReadPauseKey(const InputControl& in) {
    // ToggleDebugMenu has already run in this frame, so when one frame brings both keys and the
    // debug menu opens, the pause key is ignored.
    if (!in.pausePress || menuDisplayed) return;
    paused = true;
    HideForPanel();
    if (pausemenu) pausemenu->SetActive(true);
}

void FPSPlayer::HideForPanel() {
    // Just one of the two objects is hidden, chosen by whether the player is driving. The other is
    // left in whatever state it had.
    GameObject* onScreen = driving ? canvasdriving.get() : cf2obj.get();
    if (onScreen) onScreen->SetActive(false);
}

void FPSPlayer::SwitchBulletTime(const InputControl& in) {
    // Refused while bullet time runs, because EaseBulletTime returns at once when bullet time is
    // not allowed and would no longer bring the slowed scale back.
    if (!in.bulletTimePress || bulletTimeActive) return;
    allowBulletTime = !allowBulletTime;
    KeyValueStore::SetInt(StoreKeys::kBulletOff, allowBulletTime ? 0 : 1);
    if (bulletON) bulletON->SetActive(allowBulletTime);
    if (bulletOFF) bulletOFF->SetActive(!allowBulletTime);
}

// While bullet time is allowed the time scale eases toward 0.35 during bullet time and back to 1
// after it; any other slow motion is pulled back to 1 the same way. A paused game is left alone.
void FPSPlayer::EaseBulletTime() {
    if (!allowBulletTime) return;
    float scale = Time::timeScale();
    // Pitch follows the time scale even at zero, which is why this stands before the pause test
    // below.
    for (AudioSource* source : {otherfx.get(), otherfx2.get(), hitmarkfx.get()})
        if (source) source->pitch = scale;
    if (scale <= 0.0f || restarting) return;
    // The physics step shrinks with the scale, so slow motion keeps about the same number of
    // physics steps per real second. The test above guarantees a positive scale, and so a step
    // above zero.
    Time::SetFixedDeltaTime(initialFixedTime * scale);
    const float step = kBulletTimeRate * Time::deltaTime();
    if (bulletTimeActive) {
        // bullettimefxstate remembers which side of bullet time was last announced, so the enter
        // and exit sounds play once per change and not once per frame.
        if (!bullettimefxstate) {
            PlayOn(otherfx.get(), enterBulletTimeFx.get());
            bullettimefxstate = true;
        }
        scale = Mathf::MoveTowards(scale, bulletTimeSpeed, step);
    } else {
        if (bullettimefxstate) {
            PlayOn(otherfx.get(), exitBulletTimeFx.get());
            if (FPSWalkerComponent) FPSWalkerComponent->moveSpeedMult = 1.0f;
            bullettimefxstate = false;
        }
        // Near the end the scale is set to exactly 1. With a step of 0.06, 0.90 moves to 0.96, and
        // the next frame finds a gap of 0.04 and snaps. A scale above 1 gives a negative gap and
        // also goes straight to 1.
        scale = 1.0f - std::fabs(scale) > kBulletTimeSnap ? Mathf::MoveTowards(scale, 1.0f, step) : 1.0f;
    }
    Time::SetTimeScale(scale);
}

void FPSPlayer::FollowZoomMode() {
    if (!IronsightsComponent) return;
    // The three modes differ only in the delay that UpdateAim compares a hold with. With 0 any
    // hold ends the aim at release, with 999 practically none does, and with 0.4 a short tap
    // leaves the aim on while a longer hold ends it.
    switch (IronsightsComponent->zoomMode) {
        case Ironsights::zoomType::hold:
            zoomDelay = 0.0f;
            break;
        case Ironsights::zoomType::toggle:
            zoomDelay = kZoomDelayToggle;
            break;
        case Ironsights::zoomType::both:
            zoomDelay = kZoomDelayBoth;
            break;
    }
}

// A press toggles the aim; at release a hold longer than the zoom delay ends it.
void FPSPlayer::UpdateAim(const InputControl& in, const WeaponState& w) {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool prone = walker && walker->proneMove;
    // Reloading, going prone, a hidden weapon or a caught block all read as a released button, so
    // the release branch below ends the hold without a separate case for each.
    const bool held = in.zoomHold && w.canZoom && !blockState &&
                      !(IronsightsComponent && IronsightsComponent->reloading) && !prone &&
                      !(walker && walker->hideWeapon);
    const float now = Time::time();
    // Time::time runs at the game's pace, so the delay is scaled to stay the same for the player's
    // finger: at a scale of 0.5 the 0.4 becomes 0.2 game seconds, which is still 0.4 real ones.
    const float delay = zoomDelay * Time::timeScale();
    if (!held) {
        // Lowered only when the button is really up. After a hit that cancels a block, the player
        // therefore has to let go and press again to raise it.
        if (!in.zoomHold) blockState = false;
        // The two state flags make each branch run once per press and once per release. In the
        // mode with a 0.4 delay, a press at 5.0 turns the aim on; a release at 5.2 leaves it on,
        // and a release at 5.6 turns it off.
        if (!zoomEndState) {
            zoomEnd = now;
            zoomEndState = true;
            zoomStartState = false;
            if (now - zoomStart > delay) zoomed = false;
        }
    } else if (!zoomStartState) {
        zoomStart = now;
        zoomStartState = true;
        zoomEndState = false;
        // zoomEnd lies in the past, so the difference is at most zero and a fresh press passes
        // with any positive delay. The toggle then turns an aim left on by a tap off again.
        if (zoomEnd - now < delay) {
            zoomed = !zoomed;
            ZoomChanged();
        }
    }
    // Prone movement also resets the states to those of a released button. A button still held
    // when the player gets up therefore counts as a new press and aims again.
    if (prone) {
        zoomed = false;
        zoomStartState = false;
        zoomEndState = true;
    }
    // zoomStopTime is stamped once, on the first frame without aim, and not refreshed after that.
    // ShowOrHideCrosshair counts its 0.2 seconds from it.
    if (zoomed) {
        zoomBtnState = false;
    } else if (!zoomBtnState) {
        zoomStopTime = now;
        zoomBtnState = true;
    }
}

// The sniper rifle is aimed in first person; ending the aim gives back the view the player chose.
void FPSPlayer::ZoomChanged() {
    GameObject* body = FPSWalkerComponent ? FPSWalkerComponent->VisibleBody.get() : nullptr;
    // Without PlayerWeapons the slot is -1, which cannot equal the sniper slot, so a new aim
    // leaves the view alone.
    const int slot = PlayerWeaponsComponent ? PlayerWeaponsComponent->currentWeapon : -1;
    if (zoomed && slot == kSniperSlot) {
        if (CameraControlComponent) CameraControlComponent->thirdPersonActive = false;
        if (body) body->SetActive(false);
        if (taxinocamera) taxinocamera->SetActive(true);
    } else if (!zoomed && !ontaxi) {
        // Skipped on a taxi, where ending the aim must not touch the camera objects or the visible
        // body. Otherwise thirdperson holds the player's choice and decides both the view and
        // whether the body is shown.
        if (taxinocamera) taxinocamera->SetActive(false);
        if (CameraControlComponent) CameraControlComponent->thirdPersonActive = thirdperson;
        if (body) body->SetActive(thirdperson);
    }
}

void FPSPlayer::SizeCrosshair() {
    const float width = static_cast<float>(Screen::width());
    const float side = crosshairSize * width;
    // Nothing is written while the width and the size setting stay the same. The exact comparison
    // of floats works because the same product is stored and compared.
    if (width == oldWidth && crossRect.width == side) return;
    // The rectangle is centred on its own position. With a size of 0.05 on a screen 1920 wide the
    // side is 96, and the rectangle starts at -48. The width gives both sides, so it stays square
    // on any screen shape.
    crossRect = Rect(-side / 2.0f, -side / 2.0f, side, side);
    if (CrosshairGuiTexture) CrosshairGuiTexture->pixelInset = crossRect;
    if (hitmarkerGuiTexture) hitmarkerGuiTexture->pixelInset = crossRect;
    oldWidth = width;
}

void FPSPlayer::UpdateHitTime() {
    hitTime = Time::time();
    // Clearing the state lets a second hit inside the 0.3 seconds play the sound again; hitTime
    // alone would only make the marker stay longer.
    hitMarkerState = false;
}

// Melee weapons and melee attacks show no hit marker.
void FPSPlayer::UpdateHitmarker() {
    if (!hitmarkerGuiTexture) return;
    // The marker is switched on once per hit, held back by hitMarkerState, and switched off by the
    // first frame that finds the time used up. A melee attack leaves the state down, so nothing is
    // shown or played for it.
    if (Time::time() - hitTime < kHitMarkerTime) {
        const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
        const bool melee = weapon && (weapon->meleeSwingDelay != 0.0f || weapon->meleeActive);
        if (!hitMarkerState && !melee) {
            hitmarkerGuiTexture->SetEnabled(true);
            PlayOn(hitmarkfx.get(), hitMarker.get());
            hitMarkerState = true;
        }
    } else {
        hitmarkerGuiTexture->SetEnabled(false);
        hitMarkerState = false;
    }
}

bool FPSPlayer::ThirdPersonView() const {
    return CameraControlComponent && CameraControlComponent->thirdPersonActive;
}

bool FPSPlayer::LookDeadzoneAiming() const {
    // The mouse look's own flag wins when that component exists; the player's field is a fallback.
    return MouseLookComponent ? MouseLookComponent->dzAiming : dzAiming;
}

void FPSPlayer::ShowOrHideCrosshair(const WeaponState& w) {
    if (!CrosshairGuiTexture) return;
    const float now = Time::time();
    const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
    const bool shown = CrosshairGuiTexture->enabled();
    // Third person allows the crosshair whatever the weapon does. In first person reloading
    // forbids it, and so does aiming, unless the weapon shows its crosshair when zoomed or the
    // dead-zone aim needs one and the zoom is not a block.
    const bool mayShow =
        (!reloading && (!zoomed || (LookDeadzoneAiming() && !w.zoomIsBlock) || w.showZoomedCrosshair)) ||
        ThirdPersonView();
    if (mayShow) {
        // The crosshair comes back only after a reload has run its time and 0.2 seconds after the
        // aim ended. An aim that stopped at 7.0 shows it from just after 7.2.
        if ((w.fullMagazine || now > w.reloadEnd) && now > zoomStopTime + kCrosshairShowDelay && !shown)
            CrosshairGuiTexture->SetEnabled(true);
    } else if ((w.meleeSwingDelay == 0.0f || w.zoomIsBlock) && !w.unarmed && shown) {
        // Bare hands keep their crosshair, and so do melee weapons, unless their zoom is a block.
        CrosshairGuiTexture->SetEnabled(false);
    }
}

void FPSPlayer::SetCrosshairAlpha(const WeaponState& w) {
    float alpha = 0.0f;
    if (crosshairEnabled && w.showAimingCrosshair) {
        const WeaponPivot* pivot = WeaponPivotComponent.get();
        // Four cases give the alpha in dead-zone zooming: 0.25 in third person, 0.5 when aimed,
        // and otherwise 0.25 or nothing by the sway mode. Without that mode only dead-zone looking
        // makes the crosshair stronger. A disabled crosshair keeps the 0 from above.
        if (pivot && pivot->deadzoneZooming) {
            if (ThirdPersonView())
                alpha = 0.25f;
            else if (zoomed)
                alpha = 0.5f;
            else
                alpha = pivot->swayLeadingMode ? 0.25f : 0.0f;
        } else {
            alpha = pivot && pivot->deadzoneLooking ? 0.5f : 0.25f;
        }
    }
    reticleColor.a = alpha;
    // CastUseRay runs later in the same frame and puts the pick-up colour over this one while
    // something usable is under the crosshair.
    if (CrosshairGuiTexture) CrosshairGuiTexture->color = reticleColor;
}

void FPSPlayer::TrackUse(const InputControl& in) {
    const float now = Time::time();
    if (!in.useHold) {
        if (useState) {
            useReleaseTime = now;
            useState = false;
        }
        // Lowered on every frame without the button, while the release time above is taken once,
        // on the first such frame.
        pressButtonUpState = false;
    } else if (!useState) {
        usePressTime = now;
        // CastUseRay has not run yet in this frame, so this is the collider that the previous
        // frame's ray found. UseUsable later demands the same collider, so a tap counts only for
        // the thing it began on.
        objToPickup = useRayCollider_;
        useState = true;
    }
}

// Names the moments when the player's hands are busy: reloading, changing weapons, carrying an
// object or running. Without a walker the movement rules fall away and only the weapon rules
// apply.
bool FPSPlayer::UseRayBlocked(const WeaponState& w) const {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (IronsightsComponent && IronsightsComponent->reloading) return true;
    if (w.lastReload) return true;
    if (PlayerWeaponsComponent && PlayerWeaponsComponent->switching) return true;
    if (!walker) return false;
    if (walker->holdingObject || (walker->canRun && walker->inputY != 0.0f)) return true;
    // A sprint that stopped at 20.0 keeps the ray off up to and including 20.4.
    return Time::time() <= walker->sprintStopTime + kSprintUseDelay;
}

// Looks along the view for something to use, a pick-up, an ally to command or ground to send the
// followers to.
void FPSPlayer::CastUseRay(const InputControl& in, const WeaponState& w) {
    if (UseRayBlocked(w) || !mainCamTransform) {
        canBackstab = false;
        // crosshairTextureState is true while the pick-up picture is shown, so the aiming picture
        // is put back once and not on each blocked frame. The same call hides the car buttons.
        if (crosshairTextureState) UpdateReticle(true);
        // Followed even while the ray is blocked. A button held through a reload therefore does
        // not count as a fresh press when the block ends.
        pickUpBtnState = !in.useHold;
        return;
    }
    Vector3 origin = mainCamTransform->position();
    Vector3 direction = w.lookDirection;
    if (ThirdPersonView()) {
        direction = mainCamTransform->forward();
        // Moves the start of the ray from the camera to just past the player. With a zoomDistance
        // of 1 and a currentDistance of 2 it starts 3.5 units ahead, so the reach below is
        // measured from about where the player stands.
        origin += direction * (CameraControlComponent->zoomDistance +
                               CameraControlComponent->currentDistance + kThirdPersonRayAhead);
    }
    const float reach = reachDistance + (FPSWalkerComponent ? FPSWalkerComponent->playerHeightMod : 0.0f);
    // Emptied first, so that a miss leaves no collider from an earlier frame for useRayCollider_
    // and the next press.
    hit = RaycastHit();
    const bool found = Physics::Raycast(origin, direction, hit, reach, rayMask);
    useRayCollider_ = hit.collider;
    if (found) {
        GameObject* target = hit.collider->gameObject();
        CheckBackstab(target, w);
        if (target->CompareTag("Usable")) {
            UseUsable(hit.collider);
        } else {
            // Looking at something that is not usable ends a pending tap, so sweeping across a
            // character and back does not complete it.
            objToPickup = nullptr;
            UseCharacter(in, target);
        }
    } else {
        canBackstab = false;
        if (crosshairTextureState) UpdateReticle(true);
        // Far orders are tried only when nothing is within reach, which keeps one press from both
        // using an object and sending the followers away.
        OrderFollowers(in, w);
    }
    // Written last, so that the code above sees the previous frame's value. Together with a held
    // button it is true only on the first frame of a press.
    pickUpBtnState = !in.useHold;
}

namespace {

// A character can be hit on its main object or on a body part that carries a LocationDamage; both
// lead to the same AI. The result is null for other layers and for a part that has no AI linked.
AI* CharacterAI(GameObject* target) {
    if (target->layer() != kCharacterLayer) return nullptr;
    if (AI* ai = target->GetComponent<AI>()) return ai;
    LocationDamage* part = target->GetComponent<LocationDamage>();
    return part ? part->AIComponent.get() : nullptr;
}

bool IsCharacter(GameObject* target) {
    // Broader than CharacterAI: a body part without a linked AI still counts as a character here,
    // which is why UseCharacter tests the AI pointer separately.
    return target->layer() == kCharacterLayer &&
           (target->GetComponent<AI>() || target->GetComponent<LocationDamage>());
}

}  // namespace

void FPSPlayer::CheckBackstab(GameObject* target, const WeaponState& w) {
    // Starts from false on each look, so that every early return below also withdraws a chance
    // left from the previous frame.
    canBackstab = false;
    if (w.meleeSwingDelay <= 0.0f) return;
    AI* ai = CharacterAI(target);
    if (!ai) return;
    AIComponent = ai;
    const CharacterDamage* damage = ai->gameObject()->GetComponent<CharacterDamage>();
    // All three have to hold: the AI reports the player behind it, the character can take damage,
    // and it is still alive.
    canBackstab = ai->playerIsBehind && damage && damage->hitPoints > 0.0f;
}

// A tap on the use button sends "PickUpItem" (with the player) then "ActivateObject" up the hierarchy
// of the collider under the crosshair; neither needs a receiver.
void FPSPlayer::UseUsable(Collider* collider) {
    const float now = Time::time();
    // A tap is a press and release inside 0.4 seconds on one collider. With a press at 10.0 and a
    // release at 10.2 the difference is -0.2 and the time is still before 10.4, so the next frame
    // fires. Held until 10.5, it has run out of time. The state also needs the button to have been
    // up in the previous frame.
    if (pickUpBtnState && usePressTime - useReleaseTime < kTapTime && now < usePressTime + kTapTime &&
        objToPickup.get() == collider) {
        GameObject* target = collider->gameObject();
        target->SendMessageUpwards("PickUpItem", Ref<Object>(gameObject()));
        target->SendMessageUpwards("ActivateObject");
        // Also skips the block below, so the frame that used the object does not choose a picture
        // or car buttons for it.
        pickUpBtnState = false;
        if (FPSWalkerComponent) FPSWalkerComponent->cancelSprint = true;
        objToPickup = nullptr;
        // Pushes the press far into the past, so the same tap cannot fire again on the following
        // frames, which would otherwise still lie inside its 0.4 seconds.
        usePressTime = -8.0f;
    }
    if (pickUpBtnState) {
        GameObject* target = hit.collider ? hit.collider->gameObject() : nullptr;
        pickupTex = PickupTextureFor(target);
        const bool pickUp =
            target && (target->GetComponent<WeaponPickup>() || target->GetComponent<HealthPickup>() ||
                       target->GetComponent<AmmoPickup>());
        // Pick-ups of the three kinds get only a picture. Any other usable object is also offered
        // the use or shop button.
        if (target && !pickUp) ChooseCarButtons(target);
    }
    UpdateReticle(false);
}

Texture* FPSPlayer::PickupTextureFor(GameObject* target) const {
    if (!target) return pickupReticle.get();
    // A pick-up without a picture of its own falls back to the common one.
    auto own = [this](Texture* t) { return t ? t : pickupReticle.get(); };
    if (const WeaponPickup* pickup = target->GetComponent<WeaponPickup>()) {
        Texture* texture = own(pickup->weaponPickupReticle.get());
        const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
        const int n = pickup->weaponNumber;
        // weaponNumber is checked against the weapon list before it is used as an index. A number
        // outside the list, an empty slot or a slot without a WeaponBehavior all lead to the plain
        // picture.
        const GameObject* slot = weapons && n >= 0 && n < static_cast<int>(weapons->weaponOrder.size())
                                     ? weapons->weaponOrder[n].get()
                                     : nullptr;
        const WeaponBehavior* given = slot ? slot->GetComponent<WeaponBehavior>() : nullptr;
        if (!given) return texture;
        // For a weapon the player already has, the picture depends on whether the pick-up
        // disappears when used; one that stays behind shows the no-pick-up sign.
        if (given->haveWeapon || given->dropWillDupe)
            return pickup->removeOnUse ? texture : noPickupReticle.get();
        // With all slots taken, a weapon that counts toward the total can only be swapped. One
        // that does not count keeps its normal picture, even with the slots full.
        if (weapons->totalWeapons == weapons->maxWeapons && given->addsToTotalWeaps)
            return useSwapReticle ? swapReticle.get() : texture;
        return texture;
    }
    if (const HealthPickup* pickup = target->GetComponent<HealthPickup>())
        return own(pickup->healthPickupReticle.get());
    if (const AmmoPickup* pickup = target->GetComponent<AmmoPickup>())
        return own(pickup->ammoPickupReticle.get());
    return pickupReticle.get();
}

void FPSPlayer::UseCharacter(const InputControl& in, GameObject* target) {
    if (!IsCharacter(target)) {
        if (crosshairTextureState) UpdateReticle(true);
        return;
    }
    AI* ai = CharacterAI(target);
    // Only an enabled AI of faction 1 that follows on use takes orders. Others get the aiming
    // picture back, as would a wall.
    if (!ai || ai->factionNum != 1 || !ai->followOnUse || !ai->enabled()) {
        UpdateReticle(true);
        return;
    }
    pickupTex = pickupReticle;
    UpdateReticle(false);
    // pickUpBtnState still says whether the button was up in the previous frame, so holding the
    // button gives one command and not one per frame.
    if (pickUpBtnState && in.useHold) {
        CallByName(ai, "CommandNPC");
        pickUpBtnState = false;
        if (FPSWalkerComponent) FPSWalkerComponent->cancelSprint = true;
    }
}

// Open ground far ahead with use held sends the following characters there, at most twice a second.
void FPSPlayer::OrderFollowers(const InputControl& in, const WeaponState& w) {
    const float now = Time::time();
    if (now <= moveCommandedTime + kMoveOrderInterval) return;
    const Vector3 direction = ThirdPersonView() ? mainCamTransform->forward() : w.lookDirection;
    // The ray stops at the first thing it meets, so a wall or a car in front of the ground means
    // no order. It writes to hit2 and leaves hit, which the use step relies on, untouched.
    if (!Physics::Raycast(mainCamTransform->position(), direction, hit2, kMoveOrderRange, rayMask)) return;
    const int layer = hit2.collider->gameObject()->layer();
    if ((layer == kStreetLayer || layer == kGroundLayer) && pickUpBtnState && in.useHold) {
        // The name has to match the registry's method letter for letter; otherwise CallByName
        // finds nothing and the followers stay.
        CallByName(NPCRegistryComponent.get(), "MoveFolowingNpcs", hit2.point);
        moveCommandedTime = now;
        pickUpBtnState = false;
    }
}

void FPSPlayer::UpdateReticle(bool reticleType) {
    // True restores the aiming picture, and false shows the one in pickupTex, which the caller
    // must have chosen before.
    if (reticleType) {
        if (CrosshairGuiTexture) {
            CrosshairGuiTexture->texture = aimingReticle;
            CrosshairGuiTexture->color = reticleColor;
        }
        // The car buttons belong to the object under the crosshair, so they go away together with
        // the pick-up picture.
        if (usecarbutton) {
            usecarbutton->SetActive(false);
            if (carshopbutton) carshopbutton->SetActive(false);
        }
        crosshairTextureState = false;
    } else {
        if (CrosshairGuiTexture) {
            CrosshairGuiTexture->texture = pickupTex;
            CrosshairGuiTexture->color = pickupReticleColor;
        }
        crosshairTextureState = true;
    }
}

void FPSPlayer::LateUpdate() {
    PlaceCrosshair();
}

void FPSPlayer::PlaceCrosshair() {
    Vector3 target(0.5f, 0.5f, 0.0f);
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    Camera* camera = mainCamTransform ? mainCamTransform->gameObject()->GetComponent<Camera>() : nullptr;
    // The ray is needed only when the weapon can point away from the middle of the view. In the
    // other cases the crosshair keeps the screen centre set above.
    if ((LookDeadzoneAiming() || raycastCrosshair) && camera && weapon && !weapon->unarmed) {
        const Vector3 direction = weapon->weaponLookDirection != Vector3::zero ? weapon->weaponLookDirection
                                                                               : mainCamTransform->forward();
        if (Physics::Raycast(mainCamTransform->position(), direction, crosshairHit_, kCrosshairRange,
                             rayMask)) {
            camCrosshairPos = camera->WorldToScreenPoint(crosshairHit_.point);
        } else {
            const Transform* child =
                WeaponPivotComponent ? WeaponPivotComponent->childTransform.get() : nullptr;
            const Vector3 ahead = child ? child->forward() : direction;
            // With nothing in range the crosshair aims at a point 2000 units out along the pivot's
            // direction. At that distance the small gap between weapon and camera hardly shifts it
            // on the screen.
            camCrosshairPos = camera->WorldToScreenPoint(weapon->origin + ahead * kCrosshairFarPoint);
        }
        // Turns pixels into fractions of the screen: 960 on a width of 1920 becomes 0.5.
        target = Vector3(camCrosshairPos.x / static_cast<float>(Screen::width()),
                         camCrosshairPos.y / static_cast<float>(Screen::height()), 0.0f);
    }
    crosshairPos = target;
    if (CrosshairGuiObjInstance) {
        Transform* crosshair = CrosshairGuiObjInstance->transform();
        // The clamp keeps the movement from overshooting. At 60 frames a second 80 / 60 is above
        // 1, so the crosshair lands on its target at once; at 200 frames it covers 0.4 of the way
        // in each frame.
        const float t = Mathf::Clamp01(Time::smoothDeltaTime() * kCrosshairFollow);
        crosshair->SetPosition(Vector3::Lerp(crosshair->position(), crosshairPos, t));
        // The marker takes the smoothed position, so the two pictures stay on top of each other
        // while moving.
        if (hitmarkerGuiObjInstance) hitmarkerGuiObjInstance->transform()->SetPosition(crosshair->position());
    }
    hitmarkerColor.a = 1.0f;
    if (hitmarkerGuiTexture) hitmarkerGuiTexture->color = hitmarkerColor;
}

Routine FPSPlayer::ActivateBulletTime(float duration) {
    // A second call during bullet time is dropped and does not extend the one that runs.
    if (bulletTimeActive) co_return;
    // Only the flag is set here; EaseBulletTime moves the time scale when it sees it.
    bulletTimeActive = true;
    const float start = Time::time();
    while (bulletTimeActive) {
        co_await WaitForSeconds(kBulletTimeCheck);
        // The end is noticed at the next check, so the length can run over by up to about 0.1 game
        // seconds. Die may also clear the flag from outside, and the loop then ends after its
        // current wait.
        if (!allowBulletTime || Time::time() - start > duration) bulletTimeActive = false;
    }
}

void FPSPlayer::bullettimeon() {
    StartRoutine(SlowMotion());
}

Routine FPSPlayer::SlowMotion() {
    Time::SetTimeScale(kSlowMotionScale);
    // The wait runs on game time. At a scale of 0.1 its two seconds would last about twenty real
    // ones, unless EaseBulletTime raises the scale sooner.
    co_await WaitForSeconds(kSlowMotionLength);
    Time::SetTimeScale(1.0f);
    bulleton = false;
}

void FPSPlayer::PauseButton() {
    paused = true;
    if (canvasdriving) canvasdriving->SetActive(false);
    if (pausemenu) pausemenu->SetActive(true);
}

void FPSPlayer::CarShop() {
    paused = true;
    HideForPanel();
    if (carshopmenu) carshopmenu->SetActive(true);
}

void FPSPlayer::flashlighton() {
    if (!flashlight) return;
    // The new state comes from the lamp object and not from the stored flag, so the two agree
    // again even if something else switched the lamp. LookAfterTaxi reads the flag.
    flashlightonbool = !flashlight->activeSelf();
    flashlight->SetActive(flashlightonbool);
    PlayOn(otherfx.get(), flash.get());
}

void FPSPlayer::carlighton() {
    presslight = true;
    lightscar = !lightscar;
    PlayOn(otherfx.get(), flash.get());
}

void FPSPlayer::RegenerateHealth() {
    if (!regenerateHealth || invulnerable) return;
    // Each hit moves timeLastDamaged, so healing waits until the player has gone healthRegenDelay
    // without damage. HealPlayer does not touch the life bar, which is why it is set here: 40
    // points fill 0.4 of it.
    if (hitPoints < maxRegenHealth && Time::time() > timeLastDamaged + healthRegenDelay) {
        HealPlayer(healthRegenRate * Time::deltaTime());
        SetLifeBar(hitPoints / 100.0f);
    }
    // The warning starts at 25 or below in ApplyDamage and ends only above 75, so health moving
    // around one limit does not make it flicker.
    if (lowlife && hitPoints > 75.0f) lowlife = false;
}

void FPSPlayer::UpdateHungerStep() {
    if (!usePlayerHunger) {
        if (hungerGuiObjInstance) hungerGuiObjInstance->SetActive(false);
        return;
    }
    if (hungerGuiObjInstance) hungerGuiObjInstance->SetActive(true);
    const float now = Time::time();
    if (now > lastHungerTime + hungerInterval) UpdateHunger(1.0f);
    // The exact comparison works because UpdateHunger caps the points at maxHungerPoints itself.
    // From then on each starveInterval brings one loss of health, as long as the player lives.
    if (hungerPoints == maxHungerPoints && now > lastStarveTime + starveInterval && hitPoints > 0.0f) {
        // The amount is added to hitPoints, so it has to be negative to hurt. The true argument
        // makes HealPlayer add it directly; otherwise it would go through ApplyDamage, with its
        // pain sound and camera kick.
        HealPlayer(starveDmgAmt, true);
        if (hitPoints <= 0.0f) SendMessage("Die");
        // Counts as damage for RegenerateHealth, so health does not grow back right after a loss
        // from hunger.
        timeLastDamaged = now;
        lastStarveTime = now;
    }
}

void FPSPlayer::UpdateThirstStep() {
    if (!usePlayerThirst) {
        if (thirstGuiObjInstance) thirstGuiObjInstance->SetActive(false);
        return;
    }
    if (thirstGuiObjInstance) thirstGuiObjInstance->SetActive(true);
    const float now = Time::time();
    if (now > lastThirstTime + thirstInterval) UpdateThirst(1.0f);
    // Works as the hunger step does but keeps separate clocks, so a player at both limits loses
    // health from each on its own schedule.
    if (thirstPoints == maxThirstPoints && now > lastThirstDmgTime + thirstDmgInterval && hitPoints > 0.0f) {
        HealPlayer(thirstDmgAmt, true);
        if (hitPoints <= 0.0f) Die();
        timeLastDamaged = now;
        lastThirstDmgTime = now;
    }
}

namespace {

// Up to 65 the text keeps its own colour, then yellow, then red near the limit.
Color NeedColor(float points, const Color& normal) {
    // The limits themselves belong to the milder colour: 85 is still yellow and 65 still has the
    // text's own colour.
    if (points > 85.0f) return Color::red;
    if (points > 65.0f) return Color::yellow;
    return normal;
}

}  // namespace

void FPSPlayer::UpdateHunger(float amount) {
    if (hitPoints <= 0.0f) return;
    // A negative amount lowers hunger, and the result stays between 0 and the maximum. With a
    // maximum of 100, 99.5 + 1 gives exactly 100, which the starving test in UpdateHungerStep
    // needs.
    hungerPoints = std::max(0.0f, std::min(maxHungerPoints, hungerPoints + amount));
    if (HungerText) HungerText->hungerGui = RoundedForText(hungerPoints);
    if (HungerText2.size() > 1 && HungerText2[1]) HungerText2[1]->hungerGui = RoundedForText(hungerPoints);
    if (HungerGUIText && HungerText)
        HungerGUIText->material()->SetColor(NeedColor(hungerPoints, HungerText->textColor));
    // Any change restarts the interval, so eating also puts off the next point of hunger.
    lastHungerTime = Time::time();
}

void FPSPlayer::UpdateThirst(float amount) {
    if (hitPoints <= 0.0f) return;
    // Kept inside 0 and the maximum like hunger, so that the equality test in UpdateThirstStep can
    // become true.
    thirstPoints = std::max(0.0f, std::min(maxThirstPoints, thirstPoints + amount));
    if (ThirstText) ThirstText->thirstGui = RoundedForText(thirstPoints);
    if (ThirstText2.size() > 1 && ThirstText2[1]) ThirstText2[1]->thirstGui = RoundedForText(thirstPoints);
    if (ThirstGUIText && ThirstText)
        ThirstGUIText->material()->SetColor(NeedColor(thirstPoints, ThirstText->textColor));
    lastThirstTime = Time::time();
}

void FPSPlayer::ApplyDamage(float damage, Transform* attacker, bool isMeleeAttack) {
    // Later hits on a dead player stop here, so they do not send Die a second time.
    if (hitPoints <= 0.0f) {
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    // Comes first because it lowers damage through the reference. The body, the pain sound and the
    // camera kick below all work with the reduced value.
    BlockHit(damage, attacker, isMeleeAttack);
    timeLastDamaged = Time::time();
    // Being invulnerable saves only the hit points. The hit still delays regeneration and can
    // still be heard and felt.
    if (!invulnerable) DamageBody(damage);
    ShowHealth();
    if (!blockState && hitPoints > 0.0f && hitPoints <= 25.0f) lowlife = true;
    PlayPainSound(damage);
    KickCamera(damage);
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // Runs after the sound and the kick, which both read blockState. If hits cancel the block, the
    // aim ends and blockState stays up until the button is released; if not, blockState is cleared
    // so that the next hit is judged afresh.
    if (weapon && weapon->zoomIsBlock) {
        if (weapon->hitCancelsBlock)
            zoomed = false;
        else
            blockState = false;
    }
    if (hitPoints <= 0.0f) SendMessage("Die");
}

bool FPSPlayer::BlockHit(float& damage, Transform* attacker, bool isMeleeAttack) {
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // Hunger and other damage without an attacker cannot be blocked, because the block depends on
    // a direction.
    if (!attacker || !weapon || !weapon->zoomIsBlock || weapon->blockDefenseAmt <= 0.0f || !zoomed)
        return false;
    if (weapon->onlyBlockMelee && !isMeleeAttack) return false;
    // No block while the player's own strike is under way: with a strike at 12.0 and a fireRate of
    // 0.5, blocking works again just after 12.5.
    if (Time::time() <= weapon->shootStartTime + weapon->fireRate) return false;
    Vector3 toAttacker = (attacker->position() - myTransform->position()).normalized();
    // This is a cosine, not an angle: 1 is straight ahead, 0 is to the side and below 0 is behind.
    // A blockCoverage of 0.5 therefore covers 60 degrees to either side.
    blockAngle = Vector3::Dot(toAttacker, myTransform->forward());
    if (blockAngle <= weapon->blockCoverage) return false;
    PlayOn(otherfx.get(), weapon->blockSound.get());
    if (blockParticles && mainCamTransform) {
        float distance = blockParticlesPos;
        // The camera's distance behind the player is added so that the particles still appear in
        // front of the player in third person.
        if (CameraControlComponent)
            distance += CameraControlComponent->zoomDistance + CameraControlComponent->currentDistance;
        blockParticles->transform()->SetPosition(mainCamTransform->position() +
                                                 mainCamTransform->forward() * distance);
    }
    blockState = true;
    // A blockDefenseAmt of 0.75 lets a quarter through, so a hit of 40 goes on as 10.
    damage *= 1.0f - weapon->blockDefenseAmt;
    return true;
}

void FPSPlayer::DamageBody(float damage) {
    if (!driving) {
        // The body takes half of the given damage, so a hit of 30 costs 15 points. Values tuned
        // elsewhere have to allow for this.
        hitPoints -= damage * 0.5f;
        SetLifeBar(hitPoints / 100.0f);
        return;
    }
    Transform* parent = transform()->parent();
    // While driving, the player hangs under the car, so the hit goes to the parent and the player
    // loses nothing. A parent without an ExplosiveObject, or one already wrecked, takes nothing
    // either.
    ExplosiveObject* car = parent ? parent->gameObject()->GetComponent<ExplosiveObject>() : nullptr;
    if (!car || car->hitPoints <= 0.0f) return;
    // The car takes one point per hit whatever the damage; its own damage step handles wrecking.
    if (!CallByName(car, "ApplyDamage", 1.0f)) car->hitPoints -= 1.0f;
}

void FPSPlayer::PlayPainSound(float damage) {
    const float now = Time::time();
    // Hits in quick succession share one cry. The gap is drawn anew each time, between 0.5 and
    // 0.75 seconds, and is set only when a sound is really chosen.
    if (now <= gotHitTimer) return;
    AudioClip* clip = nullptr;
    // Holding breath comes first, so even a blocked hit under water uses that sound. Otherwise a
    // block stays silent, and a heavy hit or health under 40, counted after the damage, picks the
    // big cry.
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath)
        clip = painDrown.get();
    else if (!blockState && painBig && painLittle)
        clip = (damage > 30.0f || hitPoints < 40.0f) ? painBig.get() : painLittle.get();
    if (!clip) return;
    PlayOn(otherfx.get(), clip);
    gotHitTimer = now + Random::Range(0.5f, 0.75f);
}

namespace {

// Small kicks are pushed out to at least 50 so that every hit is felt.
int KickStep(int value) {
    // So 12 becomes 50, -3 becomes -50, and 80 stays as it is.
    if (value >= 1 && value <= 49) return 50;
    if (value >= -50 && value <= -1) return -50;
    return value;
}

}  // namespace

void FPSPlayer::KickCamera(float damage) {
    if (!kickactive || !mainCamTransform) return;
    // In third person the camera is left alone, since the kick turns the camera's own local
    // rotation.
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    // The upper bound is exclusive for whole numbers, so 101 gives a range of -100 to 100.
    const int a = KickStep(Random::Range(-100, 101));
    const int b = KickStep(Random::Range(-100, 101));
    const Quaternion current = mainCamTransform->localRotation();
    const Vector3 euler = mainCamTransform->localEulerAngles();
    const Quaternion target =
        Quaternion::Euler(euler.x - static_cast<float>(a), euler.y - static_cast<float>(b), euler.z);
    const float kickScale = painScreenKickAmt * 10.0f;
    // The share of the turn grows with the damage. With a painScreenKickAmt of 20 the scale is
    // 200, so a hit of 10 gives 0.05, or about 0.017 when aimed. A kick amount of 0 would divide
    // by zero and takes the upper limit instead.
    float t = kickScale > 0.0f ? damage / kickScale : 0.15f;
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (zoomed && !(weapon && weapon->zoomIsBlock)) t /= 3.0f;
    if (blockState) t = 0.025f;
    // With the cap of 0.15, a drawn turn of 100 degrees about one axis moves the view by 15 at
    // most.
    t = Mathf::Clamp(t, 0.0f, 0.15f);
    mainCamTransform->SetLocalRotation(Quaternion::Slerp(current, target, t));
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (hitPoints <= 0.0f) return;
    // The cap is tested first, so an oversized heal ends at maximumHitPoints. A negative amount
    // without the hunger flag is treated as a hit with no attacker: it cannot be blocked, and on
    // foot DamageBody halves it, so -20 costs 10 points.
    if (hitPoints + healAmt > maximumHitPoints)
        hitPoints = maximumHitPoints;
    else if (healAmt < 0.0f && !isHungryThirsty)
        ApplyDamage(-healAmt, nullptr, false);
    else
        hitPoints += healAmt;
    ShowHealth();
}

void FPSPlayer::ShowHealth() {
    if (HealthText) HealthText->healthGui = RoundedForText(hitPoints);
}

Image* FPSPlayer::LifeBarImage() const {
    // The fill picture is the first child of the bar object, so the order of children in the scene
    // matters here.
    if (!lifeplayerbar || lifeplayerbar->transform()->childCount() < 1) return nullptr;
    return lifeplayerbar->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
}

void FPSPlayer::SetLifeBar(float fill) {
    if (Image* bar = LifeBarImage()) bar->SetFillAmount(fill);
}

void FPSPlayer::PlayOn(AudioSource* source, AudioClip* clip) const {
    // PlayOneShot does not cut off what the source is already playing, so several effects can
    // overlap on one source. A missing source or clip just stays silent.
    if (source && clip) source->PlayOneShot(clip);
}

void FPSPlayer::cashsound() {
    PlayOn(otherfx.get(), cashclip.get());
}

void FPSPlayer::sirensound() {
    PlayOn(otherfx.get(), siren.get());
}

void FPSPlayer::errorsound() {
    PlayOn(otherfx.get(), errorclip.get());
}

void FPSPlayer::throwgrenadesound() {
    PlayOn(otherfx.get(), throwgren.get());
}

void FPSPlayer::emptysound() {
    PlayOn(otherfx.get(), blipclip.get());
}

void FPSPlayer::timeupsound() {
    PlayOn(otherfx.get(), timeup.get());
}

void FPSPlayer::Die() {
    // Stops a running bullet time, so the time scale eases back to normal during the death view
    // when bullet time is allowed.
    bulletTimeActive = false;
    const bool drowning = FPSWalkerComponent && FPSWalkerComponent->drowning;
    PlayOn(otherfx.get(), drowning ? dieDrown.get() : die.get());
    // The inputs are cleared so that the body does not keep walking with the last direction it was
    // given.
    if (FPSWalkerComponent) {
        FPSWalkerComponent->inputX = 0.0f;
        FPSWalkerComponent->inputY = 0.0f;
        FPSWalkerComponent->cancelSprint = true;
    }
    SetLifeBar(0.0f);
    if (HealthText) HealthText->healthGui = 0.0f;
    StartRoutine(DeathSequence());
}

Routine FPSPlayer::DeathSequence() {
    diebool = true;
    // Both branches take one second in all. In first person the view is tipped at once, and
    // CameraControl is switched off from 0.1 to 1.0 seconds.
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) {
        co_await WaitForSeconds(1.0f);
    } else {
        if (mainCamTransform) mainCamTransform->SetLocalEulerAngles(Vector3(-200.0f, 0.0f, 0.0f));
        co_await WaitForSeconds(0.1f);
        if (CameraControlComponent) CameraControlComponent->SetEnabled(false);
        co_await WaitForSeconds(0.9f);
        if (CameraControlComponent) CameraControlComponent->SetEnabled(true);
    }
    diebool = false;
    // Health is tested again after the second has passed, so a player who was revived in between
    // does not get the losing screen.
    if (hitPoints <= 0.0f && lose) lose->SetActive(true);
}

void FPSPlayer::usemedkit() {
    if (driving) {
        // In a car no kit is spent here. The flag is raised for 0.1 seconds for other code to
        // notice, and the test keeps a second press from starting another routine in that time.
        if (!usemedkitbool) StartRoutine(FlagMedkitForCar());
        return;
    }
    // A scene button reaches this directly, so the kit checks its own conditions: no kit spent at full
    // health, none from an empty stock, and health above 100 is never cut back.
    const int kits = KeyValueStore::GetInt(StoreKeys::kFirstAid);
    if (hitPoints >= 100.0f || kits <= 0) return;
    KeyValueStore::SetInt(StoreKeys::kFirstAid, kits - 1);
    hitPoints = 100.0f;
    SetLifeBar(1.0f);
    ShowHealth();
    if (HealthText) HealthText->updateaid();
    PlayOn(otherfx.get(), healthsound.get());
}

Routine FPSPlayer::FlagMedkitForCar() {
    usemedkitbool = true;
    co_await WaitForSeconds(0.1f);
    usemedkitbool = false;
}

void FPSPlayer::reviveinmortal() {
    // The wait has to run as a routine, so this plain method gives callers by name something that
    // returns at once.
    StartRoutine(delayinmortal());
}

Routine FPSPlayer::delayinmortal() {
    invulnerable = true;
    co_await WaitForSeconds(3.0f);
    invulnerable = false;
}

void FPSPlayer::Destroysound() {
    PlayOn(otherfx2.get(), gasp.get());
}

namespace {

constexpr float kBonusShowTime = 1.0f;
constexpr float kSpawnRequestDelay = 1.0f;
constexpr float kSpawnWindow = 0.2f;
constexpr float kLevelActiveDelay = 5.0f;
constexpr float kRespawnMessageTime = 10.0f;
constexpr float kMusicLock = 180.0f;
constexpr float kAnnouncementDelay = 5.0f;  // from the first offence to the radio and the first star
constexpr float kOffenceStars = 0.1f;
constexpr float kHurtOfficerStars = 0.12f;
constexpr float kDecayInterval = 5.0f;
constexpr float kDecayStep = 0.0025f;
constexpr float kPoliceDownLock = 5.0f;
constexpr float kShotFlagTime = 2.0f;
constexpr float kClaxonCooldown = 30.0f;
constexpr float kTrafficGateHalf = 0.05f;
constexpr float kTaxiChoiceDelay = 5.0f;
constexpr float kTaxiLoopInterval = 1.0f;
constexpr float kTaxiReach = 75.0f;  // nearer than this the kept taxi stops for the player
constexpr int kDelayCreateReset = 5;
constexpr int kFirstPersonLayer = 8;
constexpr std::string_view kTrafficContainer = "TRAFFIC_VEHICLES_CONTAINER";

}  // namespace

void FPSPlayer::updatemissiontime() {
    StartRoutine(MissionBonusShown());
}

Routine FPSPlayer::MissionBonusShown() {
    Missions* missions = missionobj ? missionobj->GetComponent<Missions>() : nullptr;
    if (missions) {
        missions->timemission += static_cast<float>(timeseconds);
        missions->money += timemoney;
        // Stored at once, as the shop stores its purchases: a win reloads the money from the store, which
        // would otherwise drop every bonus paid since the last save.
        KeyValueStore::SetInt(StoreKeys::kMoney, missions->money);
    }
    moneytimeon = true;
    co_await WaitForSeconds(kBonusShowTime);
    // Each bonus takes one from timeshot when its second is over. With two counted, the first to
    // finish leaves 1 and the display stays; the last one switches it off.
    if (--timeshot <= 0) moneytimeon = false;
}

void FPSPlayer::activespawnerinit() {
    // Counts the requests still waiting, so that only the last of a burst opens the window.
    ++spawndelayint;
    StartRoutine(SpawnWindowLater());
}

Routine FPSPlayer::SpawnWindowLater() {
    co_await WaitForSeconds(kSpawnRequestDelay);
    // Requests at 0.0 and 0.5 both wait a second. At 1.0 the count falls from 2 to 1 and nothing
    // happens; at 1.5 it reaches 0 and activespawner is true for 0.2 seconds.
    if (--spawndelayint > 0) co_return;
    activespawner = true;
    co_await WaitForSeconds(kSpawnWindow);
    activespawner = false;
}

void FPSPlayer::onlevelactive() {
    ++onthelevel1;
    StartRoutine(LevelActiveLater());
}

Routine FPSPlayer::LevelActiveLater() {
    co_await WaitForSeconds(kLevelActiveDelay);
    // Uses the same countdown as the spawner: repeated calls push the moment back to five seconds
    // after the last one.
    if (--onthelevel1 <= 0) onthelevelbool = true;
}

namespace {

// The three caption tables list their languages in the same order, with English first. A new text
// has to keep that order, or players would see another language.
const CampaignText kBuyCaption{"press\nto\nbuy",
                               "appuie\npour\nacheter",
                               "premi\nper\ncomprare",
                               "dr\u00fccke\nzum\nKaufen",
                               "pulsa\npara\ncomprar",
                               "toque\npara\ncomprar",
                               "\u043d\u0430\u0436\u043c\u0438\n\u0447\u0442\u043e\u0431\u044b\n"
                               "\u043a\u0443\u043f\u0438\u0442\u044c",
                               "\u6309\n\u6765\n\u8d2d\u4e70"};
const CampaignText kDriveCaption{"press\nto\ndrive",
                                 "appuie\npour\nconduire",
                                 "premi\nper\nguidare",
                                 "dr\u00fccke\nzum\nFahren",
                                 "pulsa\npara\nconducir",
                                 "toque\npara\ndirigir",
                                 "\u043d\u0430\u0436\u043c\u0438\n\u0447\u0442\u043e\u0431\u044b\n"
                                 "\u0435\u0445\u0430\u0442\u044c",
                                 "\u6309\n\u6765\n\u9a7e\u9a76"};
const CampaignText kRespawnedText{
    "the car was repaired and respawned in",
    "la voiture a \u00e9t\u00e9 r\u00e9par\u00e9e et replac\u00e9e \u00e0",
    "l'auto \u00e8 stata riparata e rimessa a",
    "das Auto wurde repariert und wieder abgestellt in",
    "el coche fue reparado y devuelto a",
    "o carro foi consertado e devolvido a",
    "\u043c\u0430\u0448\u0438\u043d\u0430 \u043e\u0442\u0440\u0435\u043c\u043e\u043d\u0442\u0438"
    "\u0440\u043e\u0432\u0430\u043d\u0430 \u0438 \u0432\u043e\u0437\u0432\u0440\u0430\u0449\u0435"
    "\u043d\u0430 \u0432",
    "\u6c7d\u8f66\u5df2\u4fee\u590d\u5e76\u91cd\u65b0\u505c\u5728"};

// The six buyable cars: the kind flag on the car, the player's owned count and the shop's offer flag.
struct CarOffer {
    // These are pointers to members, so one row can be applied to whichever car is looked at and
    // to the player, and a new kind of car needs a new row and no new branch.
    bool VCXCarCameraConfig::*kind;
    int FPSPlayer::*owned;
    bool FPSPlayer::*offer;
};
constexpr std::array<CarOffer, 6> kCarOffers{{
    {&VCXCarCameraConfig::hummerlock, &FPSPlayer::hummercar, &FPSPlayer::hummercarbool},
    {&VCXCarCameraConfig::buggylock, &FPSPlayer::buggycar, &FPSPlayer::buggycarbool},
    {&VCXCarCameraConfig::sedanlock, &FPSPlayer::sedancar, &FPSPlayer::sedancarbool},
    {&VCXCarCameraConfig::classiclock, &FPSPlayer::classiccar, &FPSPlayer::classiccarbool},
    {&VCXCarCameraConfig::sportlock, &FPSPlayer::sportcar, &FPSPlayer::sportcarbool},
    {&VCXCarCameraConfig::suvlock, &FPSPlayer::suvcar, &FPSPlayer::suvcarbool},
}};

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void FPSPlayer::SetCarCaptions() {
    // The captions are found by position: the first child of the shop button, the second of the
    // use button, and the first grandchild of the respawn panel. These two are chosen once here,
    // while the respawn text is chosen each time it is shown.
    carshopbuttontext = TextOfChild(carshopbutton.get(), {0});
    usecarbuttontext = TextOfChild(usecarbutton.get(), {1});
    if (carshopbuttontext) carshopbuttontext->text = CampaignTexts::Pick(kBuyCaption);
    if (usecarbuttontext) usecarbuttontext->text = CampaignTexts::Pick(kDriveCaption);
    respawntext = TextOfChild(respawnedcar.get(), {0, 0});
}

void FPSPlayer::ChooseCarButtons(GameObject* target) {
    if (!usecarbutton || !target) return;
    const VCXCarCameraConfig* car = target->GetComponentInParent<VCXCarCameraConfig>();
    // A car starts with both buttons off, so changing from a locked car to an open one does not
    // leave the shop button behind.
    if (car) {
        Show(carshopbutton.get(), false);
        Show(usecarbutton.get(), false);
    }
    if (car && car->lockcar) {
        for (const CarOffer& row : kCarOffers) {
            // Skips rows of another kind and cars already bought. A locked sedan with sedancar at
            // 0 stops at the sedan row and shows the shop button; with sedancar at 1 no row is
            // left and the use button below appears.
            if (!(car->*row.kind) || this->*row.owned >= 1) continue;
            // All offers are cleared before one is set, so the shop sees a single car on offer.
            for (const CarOffer& other : kCarOffers) this->*other.offer = false;
            this->*row.offer = true;
            Show(carshopbutton.get(), true);
            return;
        }
    }
    Show(usecarbutton.get(), true);
}

void FPSPlayer::respawnmsg() {
    StartRoutine(RespawnMessage());
}

Routine FPSPlayer::RespawnMessage() {
    Show(respawnedcar.get(), true);
    if (respawntext) respawntext->text = CampaignTexts::Pick(kRespawnedText);
    co_await WaitForSeconds(kRespawnMessageTime);
    Show(respawnedcar.get(), false);
}

void FPSPlayer::initmusic() {
    // While the lock is on, further calls are ignored, so two pieces are not started on top of
    // each other within the 180 seconds.
    if (pausemusic) return;
    StartRoutine(ActionMusic());
}

Routine FPSPlayer::ActionMusic() {
    pausemusic = true;
    const std::array<AudioClip*, 5> pieces{actionmusic.get(), actionmusic2.get(), actionmusic3.get(),
                                           actionmusic4.get(), actionmusic5.get()};
    // The upper bound is exclusive, so the index runs from 0 to 4. An unset piece plays nothing,
    // yet the lock still holds for its full time.
    PlayOn(otherfx.get(), pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))]);
    co_await WaitForSeconds(kMusicLock);
    pausemusic = false;
}

// ---- Police wanted level ------------------------------------------------------------------------------

void FPSPlayer::Updatestars() {
    // The first offence raises nothing at once; it only starts the announcement five seconds
    // later. Offences during that wait are dropped by pauseradio. Once the radio has spoken, each
    // further call adds 0.1.
    if (radiopolice) {
        RaiseWanted(kOffenceStars);
        return;
    }
    if (pauseradio) return;
    pauseradio = true;
    StartRoutine(AnnounceWanted());
}

Routine FPSPlayer::AnnounceWanted() {
    co_await WaitForSeconds(kAnnouncementDelay);
    // Set before Updatestars is called, so that this call raises the level instead of scheduling
    // another announcement. pauseradio is released at the very end for the same reason.
    radiopolice = true;
    PlayOn(otherfx.get(), radiopoliceaudio.get());
    Updatestars();
    activespawnerinit();
    pauseradio = false;
}

void FPSPlayer::Updatestarspolice() {
    // Adds the larger step at once, without waiting for the radio announcement.
    RaiseWanted(kHurtOfficerStars);
}

void FPSPlayer::RaiseWanted(float amount) {
    ShowStarFrame(true);
    policefloat += amount;
    ShowStars();
    // Each raise starts its own decay, and these add up: after three raises the level falls by
    // three steps every five seconds. A single raise of 0.1 needs about 40 steps of 0.0025, or
    // some 200 seconds.
    StartRoutine(WantedDecay());
}

// Each raise sinks again on its own: every 5 s one small step, until the level is gone or an officer
// sees the player.
Routine FPSPlayer::WantedDecay() {
    for (;;) {
        co_await WaitForSeconds(kDecayInterval);
        // Being seen ends this decay for good and does not pause it. A later raise starts a new
        // one, and Updatestars2 can also lower the level by a step.
        if (policeseecount > 0) co_return;
        LowerWanted();
        if (policefloat <= 0.0f) co_return;
    }
}

void FPSPlayer::Updatestars2() {
    if (policeseecount <= 0) LowerWanted();
}

void FPSPlayer::LowerWanted() {
    policefloat -= kDecayStep;
    ShowStars();
    // Several decays may still be running when the level reaches zero. A late one takes the level
    // just below zero and arrives here again, which sets it back to 0 before that decay ends.
    if (policefloat <= 0.0f) EndWantedEpisode();
}

// Clears the once-per-episode flags along with the level, so the next offence waits for a new
// announcement and the pursuit and backup calls can be heard again.
void FPSPlayer::EndWantedEpisode() {
    radiopolice = false;
    policepursuitactive = false;
    policebackupplay = false;
    policefloat = 0.0f;
    ShowStars();
    ShowStarFrame(false);
}

void FPSPlayer::ShowStars() {
    Image* stars = policestar ? policestar->GetComponent<Image>() : nullptr;
    // The level is used directly as the filled share of the picture, so 0.1 shows a tenth of the
    // stars.
    if (stars) stars->SetFillAmount(policefloat);
}

void FPSPlayer::ShowStarFrame(bool shown) {
    Transform* frame = policestar ? policestar->transform()->parent() : nullptr;
    Image* image = frame ? frame->gameObject()->GetComponent<Image>() : nullptr;
    // Switches only the picture component of the parent and not its object, so the stars below it
    // stay active.
    if (image) image->SetEnabled(shown);
}

void FPSPlayer::policepursuiton() {
    // Played once per episode and only while the player is wanted; EndWantedEpisode makes it
    // available again.
    if (policefloat <= 0.0f || policepursuitactive) return;
    policepursuitactive = true;
    PlayOn(otherfx.get(), policepursuit.get());
}

void FPSPlayer::policebackupon() {
    if (policebackupplay) return;
    policebackupplay = true;
    PlayOn(otherfx.get(), policebackup.get());
}

void FPSPlayer::policedown() {
    if (pausedown) return;
    StartRoutine(PoliceDownLock());
}

Routine FPSPlayer::PoliceDownLock() {
    pausedown = true;
    // The range gives 0 or 1, so each of the two reports has an even chance.
    PlayOn(otherfx.get(), Random::Range(0, 2) == 0 ? policedown1.get() : policedown2.get());
    co_await WaitForSeconds(kPoliceDownLock);
    pausedown = false;
}

void FPSPlayer::shootedon() {
    // A shot while the flag is up does not extend it; the two seconds count from the first one.
    if (shooted) return;
    StartRoutine(ShotFlag());
}

Routine FPSPlayer::ShotFlag() {
    shooted = true;
    co_await WaitForSeconds(kShotFlagTime);
    shooted = false;
}

// ---- Horns, taxi and traffic gate ---------------------------------------------------------------------

void FPSPlayer::claxonsound() {
    // One horn in 30 seconds at most. claxonsound2 has no such limit and plays on each call.
    if (claxonactive) return;
    StartRoutine(ClaxonCooldown());
}

Routine FPSPlayer::ClaxonCooldown() {
    claxonactive = true;
    PlayOn(otherfx.get(), claxon.get());
    co_await WaitForSeconds(kClaxonCooldown);
    claxonactive = false;
}

void FPSPlayer::claxonsound2() {
    PlayOn(otherfx.get(), claxon2.get());
}

Routine FPSPlayer::TrafficGate() {
    for (;;) {
        // velocity holds no speed: it is a gate that changes about every 0.05 seconds, open half
        // of the time, for code that should not act on each frame.
        velocity = false;
        co_await WaitForSeconds(kTrafficGateHalf);
        velocity = true;
        co_await WaitForSeconds(kTrafficGateHalf);
    }
}

Routine FPSPlayer::TaxiChoice() {
    // The slots are read only after this wait, which gives traffic five seconds to register its
    // taxis.
    co_await WaitForSeconds(kTaxiChoiceDelay);
    const std::array<Transform*, 4> registered{taxi1.get(), taxi2.get(), taxi3.get(), taxi4.get()};
    for (Transform* taxi : registered) {
        // A taxi switched off and on again (boarding does that) holds more than one slot; it stays kept.
        if (!taxi || (taxiActivated && taxi->gameObject() == taxiActivated.get())) continue;
        // The first taxi above the limit height is kept. The others are switched off below,
        // including those that would have passed the test after it.
        if (!taxifirst && taxi->localPosition().y > taxiChoiceHeight) {
            taxifirst = true;
            taxiActivated = taxi->gameObject();
            continue;
        }
        // A taxi alone in its holder goes with the holder; one that shares its holder with other cars
        // (our traffic keeps each car kind's copies together) goes alone, so no other car goes with it.
        Transform* parent = taxi->parent();
        GameObject* leaving = parent && parent->childCount() == 1 ? parent->gameObject() : taxi->gameObject();
        leaving->SetActive(false);
    }
    // With no taxi kept, neither the loop nor the icon handling starts.
    if (!taxiActivated) co_return;
    KeepTaxi(taxiActivated->transform());
    StartRoutine("TaxiLoop", TaxiLoop());
}

void FPSPlayer::KeepTaxi(Transform* taxi) {
    // The count is tested before child 1 is asked for, since a taxi with fewer children has no
    // such part to mark.
    if (taxi->childCount() > 1)
        if (auto* impostor = taxi->GetChild(1)->gameObject()->GetComponent<GenericTrafficVehicleImpostor>())
            impostor->taxi = true;
    // Detached so that switching off or removing its old holder does not take the taxi along. The
    // icon is detached for the same reason, and LookAfterTaxi then moves it by hand.
    taxi->SetParent(nullptr, true);
    if (icontaxi) icontaxi->transform()->SetParent(nullptr, true);
    taxigroup = GameObject::Find(std::string(kTrafficContainer));
}

Routine FPSPlayer::TaxiLoop() {
    // Runs once a second and not each frame, so what LookAfterTaxi sets can lag behind by up to a
    // second. The loop ends when the kept taxi is gone.
    while (taxiActivated) {
        LookAfterTaxi();
        co_await WaitForSeconds(kTaxiLoopInterval);
    }
}

void FPSPlayer::LookAfterTaxi() {
    // Restarts the count only above 5, so 5 itself is still left alone.
    if (delaycreate > kDelayCreateReset) delaycreate = 0;
    inittraffic = true;
    if (flashlightonbool && flashlight && flashlight->transform()->childCount() > 0)
        flashlight->transform()->GetChild(0)->gameObject()->SetLayer(
            !thirdperson || ontaxi ? kFirstPersonLayer : 0);
    GameObject* taxiObj = taxiActivated.get();
    Transform* taxi = taxiObj->transform();
    if (icontaxi) {
        icontaxi->transform()->SetPosition(taxi->position());
        icontaxi->SetActive(true);
    }
    distancetaxi = Vector3::Distance(taxi->position(), transform()->position());
    auto* car = taxiObj->GetComponent<CarTrafficVehicle>();
    // Within 75 units a waiting taxi is told about the player; once the player rides in it, its
    // last detected thing is cleared instead, so the rider does not count as an obstacle.
    if (distancetaxi < kTaxiReach) {
        if (ontaxi) {
            if (car) car->lastDetectedThing = nullptr;
        } else if (car) {
            car->taxitouchplayer();
        }
    } else {
        // Out of reach the taxi ends this step switched off, while the detached icon stays on and
        // still marks its place.
        if (car) car->lastDetectedThing = nullptr;
        taxiObj->SetActive(true);
        taxiObj->SetActive(false);
    }
    if (car && car->Impostor && car->Impostor->transform()->childCount() > 1)
        car->Impostor->transform()->GetChild(1)->gameObject()->SetActive(night);
    // Brings the weapon object back within a second after the player has left a car.
    if (!driving && weaponObj) weaponObj->SetActive(true);
}

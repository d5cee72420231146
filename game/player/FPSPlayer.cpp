#include "game/player/FPSPlayer.h"

#include <algorithm>
#include <array>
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
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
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
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponPivot.h"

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
        buggycarbool, sedancarbool, classiccarbool, sportcarbool, suvcarbool, showHelpText);
    METHODS(Die, UpdateHunger, UpdateThirst, usemedkit, reviveinmortal, delayinmortal, Destroysound);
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
    if (!info) return false;
    info->call(target, arg);
    return true;
}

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
    if (removeTemplateRoot) {
        if (Transform* root = transform()->parent()) {
            std::vector<Transform*> loose = root->children();
            for (Transform* child : loose) child->SetParent(nullptr, true);
            Object::Destroy(root->gameObject());
        }
    }
    thirdperson = true;
    lowlife = false;
    myTransform = transform();
    KeyValueStore::SetInt("Blood", 1);
    LinkCompanions();
    TakeSoundSources();
    Time::SetTimeScale(1.0f);
    initialFixedTime = Time::fixedDeltaTime();
    usePressTime = 0.0f;
    useReleaseTime = -8.0f;
    IgnorePlayerLayerPairs();
    CreateHeadsUp();
    if (usePlayerHunger) CreateHungerHeadsUp();
    if (usePlayerThirst) CreateThirstHeadsUp();
    if (lifeplayerbar) lifeplayerbar->SetActive(true);
    SetUpSurvivalEnemies();
    if (KeyValueStore::GetInt("touch") == 1 && reloadbut) reloadbut->SetActive(false);
    allowBulletTime = KeyValueStore::GetInt("bulletoff") == 0;
    if (gotowaterobj) gotowater = gotowaterobj->transform()->position();
    predestianmax = 5;
    if (seaplaneinv) seaplaneinv->SetActive(false);
    if (!moveplayer)
        WarnMissing("MovePlayerAndCamera (moveplayer)", "the player starts where the scene put it");
    else if (!CallByName(moveplayer.get(), "movetohouse"))
        WarnMissing("MovePlayerAndCamera.movetohouse", "the player starts where the scene put it");
    if (begin) begin->SetActive(true);
    SetCarCaptions();
}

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
    otherfx = sources.size() > 0 ? sources[0] : nullptr;
    hitmarkfx = sources.size() > 1 ? sources[1] : nullptr;
    otherfx2 = sources.size() > 2 ? sources[2] : nullptr;
    for (AudioSource* source : {otherfx.get(), hitmarkfx.get(), otherfx2.get()})
        if (source) source->spatialBlend = 0.0f;
}

void FPSPlayer::IgnorePlayerLayerPairs() {
    static constexpr std::array<std::pair<int, int>, 9> kPairs = {
        {{11, 12}, {12, 12}, {11, 13}, {13, 13}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}}};
    for (auto [a, b] : kPairs) Physics::IgnoreLayerCollision(a, b, true);
}

void FPSPlayer::CreateHeadsUp() {
    const Quaternion facing = myTransform->rotation();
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
    reticleColor = WithAlpha(reticleColor, crosshairEnabled ? 0.25f : 0.0f);
    if (CrosshairGuiTexture) CrosshairGuiTexture->color = reticleColor;
    if (hitmarkerGuiTexture) hitmarkerGuiTexture->color = crosshairEnabled ? hitmarkerColor : reticleColor;

    if (healthGuiObjInstance) {
        HealthText = healthGuiObjInstance->GetComponentInChildren<::HealthText>(true);
        if (!HealthText) WarnMissing("HealthText in the health text template", "no health on screen");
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
    if (HungerText2.size() > 1) HungerText2[1]->hungerGui = RoundedForText(hungerPoints);
}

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
    KeyValueStore::SetInt("Grannynumber", 0);
    const int survival = KeyValueStore::GetInt("SurvivalMode");
    if (survival == 0 && (KeyValueStore::GetInt("Granny1") == 1 || KeyValueStore::GetInt("Granny") == 1)) {
        if (Granny0) Granny0->SetActive(true);
    }
    if (survival != 1) return;
    if (grannys) {
        grannys->SetActive(true);
        if (Text* counter = TextOfChild(grannys.get(), {0}))
            counter->text = "x" + Culture::ToString(KeyValueStore::GetInt("Grannynumber"));
    }
    if (KeyValueStore::GetInt("Level") == 1) KeyValueStore::SetInt("Grannyinitwave", 5);
    const int wave = KeyValueStore::GetInt("Grannyinitwave");
    if (wave < 1 || wave > 5) return;
    const std::array<GameObject*, 5> enemies = {Granny0.get(), Granny1.get(), Granny2.get(), Granny3.get(),
                                                Granny4.get()};
    for (int i = 0; i < wave; ++i)
        if (enemies[i]) enemies[i]->SetActive(true);
}

void FPSPlayer::SetCarCaptions() {
    carshopbuttontext = TextOfChild(carshopbutton.get(), {0});
    usecarbuttontext = TextOfChild(usecarbutton.get(), {1});
    if (carshopbuttontext) carshopbuttontext->text = "press\nto\nbuy";
    if (usecarbuttontext) usecarbuttontext->text = "press\nto\ndrive";
    respawntext = TextOfChild(respawnedcar.get(), {0, 0});
}

void FPSPlayer::Update() {
    RegenerateHealth();
    UpdateHungerStep();
    UpdateThirstStep();
}

void FPSPlayer::RegenerateHealth() {
    if (!regenerateHealth || invulnerable) return;
    if (hitPoints < maxRegenHealth && Time::time() > timeLastDamaged + healthRegenDelay) {
        HealPlayer(healthRegenRate * Time::deltaTime());
        SetLifeBar(hitPoints / 100.0f);
    }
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
    if (hungerPoints == maxHungerPoints && now > lastStarveTime + starveInterval && hitPoints > 0.0f) {
        HealPlayer(starveDmgAmt, true);
        if (hitPoints <= 0.0f) SendMessage("Die");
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
    if (points > 85.0f) return Color::red;
    if (points > 65.0f) return Color::yellow;
    return normal;
}

}  // namespace

void FPSPlayer::UpdateHunger(float amount) {
    if (hitPoints <= 0.0f) return;
    hungerPoints = std::max(0.0f, std::min(maxHungerPoints, hungerPoints + amount));
    if (HungerText) HungerText->hungerGui = RoundedForText(hungerPoints);
    if (HungerText2.size() > 1 && HungerText2[1]) HungerText2[1]->hungerGui = RoundedForText(hungerPoints);
    if (HungerGUIText && HungerText)
        HungerGUIText->material()->SetColor(NeedColor(hungerPoints, HungerText->textColor));
    lastHungerTime = Time::time();
}

void FPSPlayer::UpdateThirst(float amount) {
    if (hitPoints <= 0.0f) return;
    thirstPoints = std::max(0.0f, std::min(maxThirstPoints, thirstPoints + amount));
    if (ThirstText) ThirstText->thirstGui = RoundedForText(thirstPoints);
    if (ThirstText2.size() > 1 && ThirstText2[1]) ThirstText2[1]->thirstGui = RoundedForText(thirstPoints);
    if (ThirstGUIText && ThirstText)
        ThirstGUIText->material()->SetColor(NeedColor(thirstPoints, ThirstText->textColor));
    lastThirstTime = Time::time();
}

void FPSPlayer::ApplyDamage(float damage, Transform* attacker, bool isMeleeAttack) {
    if (hitPoints <= 0.0f) {
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    BlockHit(damage, attacker, isMeleeAttack);
    timeLastDamaged = Time::time();
    if (!invulnerable) DamageBody(damage);
    ShowHealth();
    if (!blockState && hitPoints > 0.0f && hitPoints <= 25.0f) lowlife = true;
    PlayPainSound(damage);
    KickCamera(damage);
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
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
    if (!attacker || !weapon || !weapon->zoomIsBlock || weapon->blockDefenseAmt <= 0.0f || !zoomed)
        return false;
    if (weapon->onlyBlockMelee && !isMeleeAttack) return false;
    if (Time::time() <= weapon->shootStartTime + weapon->fireRate) return false;
    Vector3 toAttacker = (attacker->position() - myTransform->position()).normalized();
    blockAngle = Vector3::Dot(toAttacker, myTransform->forward());
    if (blockAngle <= weapon->blockCoverage) return false;
    PlayOn(otherfx.get(), weapon->blockSound.get());
    if (blockParticles && mainCamTransform) {
        float distance = blockParticlesPos;
        if (CameraControlComponent)
            distance += CameraControlComponent->zoomDistance + CameraControlComponent->currentDistance;
        blockParticles->transform()->SetPosition(mainCamTransform->position() +
                                                 mainCamTransform->forward() * distance);
    }
    blockState = true;
    damage *= 1.0f - weapon->blockDefenseAmt;
    return true;
}

void FPSPlayer::DamageBody(float damage) {
    if (!driving) {
        hitPoints -= damage * 0.5f;
        SetLifeBar(hitPoints / 100.0f);
        return;
    }
    Transform* parent = transform()->parent();
    ExplosiveObject* car = parent ? parent->gameObject()->GetComponent<ExplosiveObject>() : nullptr;
    if (!car || car->hitPoints <= 0.0f) return;
    // The car takes one point per hit whatever the damage; its own damage step handles wrecking.
    if (!CallByName(car, "ApplyDamage", 1.0f)) car->hitPoints -= 1.0f;
}

void FPSPlayer::PlayPainSound(float damage) {
    const float now = Time::time();
    if (now <= gotHitTimer) return;
    AudioClip* clip = nullptr;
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
    if (value >= 1 && value <= 49) return 50;
    if (value >= -50 && value <= -1) return -50;
    return value;
}

}  // namespace

void FPSPlayer::KickCamera(float damage) {
    if (!kickactive || !mainCamTransform) return;
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    const int a = KickStep(Random::Range(-100, 101));
    const int b = KickStep(Random::Range(-100, 101));
    const Quaternion current = mainCamTransform->localRotation();
    const Vector3 euler = mainCamTransform->localEulerAngles();
    const Quaternion target =
        Quaternion::Euler(euler.x - static_cast<float>(a), euler.y - static_cast<float>(b), euler.z);
    const float kickScale = painScreenKickAmt * 10.0f;
    float t = kickScale > 0.0f ? damage / kickScale : 0.15f;
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (zoomed && !(weapon && weapon->zoomIsBlock)) t /= 3.0f;
    if (blockState) t = 0.025f;
    t = Mathf::Clamp(t, 0.0f, 0.15f);
    mainCamTransform->SetLocalRotation(Quaternion::Slerp(current, target, t));
}

void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty) {
    if (hitPoints <= 0.0f) return;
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
    if (!lifeplayerbar || lifeplayerbar->transform()->childCount() < 1) return nullptr;
    return lifeplayerbar->transform()->GetChild(0)->gameObject()->GetComponent<Image>();
}

void FPSPlayer::SetLifeBar(float fill) {
    if (Image* bar = LifeBarImage()) bar->SetFillAmount(fill);
}

void FPSPlayer::PlayOn(AudioSource* source, AudioClip* clip) const {
    if (source && clip) source->PlayOneShot(clip);
}

void FPSPlayer::Die() {
    bulletTimeActive = false;
    const bool drowning = FPSWalkerComponent && FPSWalkerComponent->drowning;
    PlayOn(otherfx.get(), drowning ? dieDrown.get() : die.get());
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
    if (hitPoints <= 0.0f && lose) lose->SetActive(true);
}

void FPSPlayer::usemedkit() {
    if (driving) {
        if (!usemedkitbool) StartRoutine(FlagMedkitForCar());
        return;
    }
    // A scene button reaches this directly, so the kit checks its own conditions: no kit spent at full
    // health, none from an empty stock, and health above 100 is never cut back.
    const int kits = KeyValueStore::GetInt("firstaid");
    if (hitPoints >= 100.0f || kits <= 0) return;
    KeyValueStore::SetInt("firstaid", kits - 1);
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

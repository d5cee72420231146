/*
 * Finds a weapon's parts among its children, shows and sounds its shots, and counts its bullets.
 * Awake looks up the parts and builds the sound pool that NewShoot plays from. NewShoot starts
 * flashTime, and Update counts it down and puts the flash out. Bullets are separate: NewShoot
 * takes none, so the caller also has to use DecreaseActualWeaponActualBullets.
 */
#include "game/framework/combat/GenericWeapon.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/SoundPool.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_ENUM(GenericWeapon::WeaponType, "basicGun", "shotgun", "rifle", "machinegun", "bazooka",
              "grenadeLauncher", "noWeapon");
REGISTER_COMPONENT(GenericWeapon, GenericWeaponBase) {
    FIELDS(weaponName, weaponType, Damage, MaxBullets, ActualBullets, BulletsPerShoot, Dispersion,
           ShootMinTime, ShootSpeed, RecoilEnabled, RecoilSpeed, aimOffset, aimRotation, aimFOV, shootSound,
           Model, linkedMainCharacter, launchZone, WeaponFlash, flashTime, shootSoundPool);
}

namespace {

constexpr float kFlashDuration = 0.2f;
constexpr int kFlashTurnSteps = 360;  // a whole number of degrees, 0 … 359

// A missing part or renderer is passed over, so a weapon may lack either.
void SetRendererEnabled(Transform* t, bool enabled) {
    if (t == nullptr) return;
    if (auto* renderer = t->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(enabled);
}

}  // namespace

void GenericWeapon::Awake() {
    using foundation::BasicFunctions;
    Model = BasicFunctions::GetSceneObjectInChildsByName(transform(), "Model");
    launchZone = BasicFunctions::GetTransformInChildsByName(transform(), "LaunchZone");
    WeaponFlash = BasicFunctions::GetTransformInChildsByName(transform(), "WeaponFlash");
    SetRendererEnabled(launchZone.get(), false);
    shootSoundPool = gameObject()->AddComponent<SoundPool>();
    // The clip is read here, so shootSound has to be set before Awake runs.
    shootSoundPool->CreatePool(gameObject()->name(), shootSound.get(), kShootSoundVoices);
}

void GenericWeapon::Update() {
    // Shown before the countdown, so the frame that uses up the time still has the flash.
    SetFlashVisible(flashTime > 0.0f);
    flashTime -= Time::deltaTime();
}

void GenericWeapon::OnDisable() {
    // Update stops on a disabled weapon and could not put out a lit flash.
    SetFlashVisible(false);
}

void GenericWeapon::NewShoot(::MainCharacter* character) {
    flashTime = kFlashDuration;
    linkedMainCharacter = character;
    if (WeaponFlash) {
        // The random angle adds to the turn left by earlier shots.
        WeaponFlash->Rotate(Vector3::up, static_cast<float>(Random::Range(0, kFlashTurnSteps)));
        // Lights the flash at once, without waiting for the next Update.
        SetFlashVisible(true);
    }
    if (shootSoundPool) shootSoundPool->Play(1.0f);
}

void GenericWeapon::Reload() {
    ActualBullets = MaxBullets;
}

void GenericWeapon::ReloadOne() {
    if (ActualBullets < MaxBullets) ++ActualBullets;
}

bool GenericWeapon::GetWeNeedAmmo() const {
    return ActualBullets <= 0;
}

void GenericWeapon::DecreaseActualWeaponActualBullets(const std::string& /*zone*/) {
    // Stops at 0; the zone plays no part.
    if (ActualBullets > 0) --ActualBullets;
}

void GenericWeapon::SetFlashVisible(bool visible) {
    SetRendererEnabled(WeaponFlash.get(), visible);
}

Transform* GenericWeapon::LaunchZone() const {
    return launchZone.get();
}

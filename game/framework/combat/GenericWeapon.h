#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericWeaponBase.h"

class AudioClip;
class GameObject;
class MainCharacter;
class SoundPool;
class Transform;

// A framework weapon held by a main character.
class GenericWeapon : public ::GenericWeaponBase {
  public:
    enum class WeaponType { basicGun, shotgun, rifle, machinegun, bazooka, grenadeLauncher, noWeapon };

    std::string weaponName = "Generic Weapon";
    ::GenericWeapon::WeaponType weaponType = ::GenericWeapon::WeaponType::basicGun;
    float Damage = 40.0f;
    int MaxBullets = 30;
    int ActualBullets = 30;
    int BulletsPerShoot = 1;
    float Dispersion = 0.05f;
    float ShootMinTime = 0.0f;
    float ShootSpeed = 2.0f;
    bool RecoilEnabled = false;
    float RecoilSpeed = 1.0f;
    Vector3 aimOffset = Vector3(-0.085f, 0.0f, 0.0f);
    Vector3 aimRotation;
    float aimFOV = 31.0f;
    Ref<::AudioClip> shootSound;
    Ref<::GameObject> Model;
    Ref<::MainCharacter> linkedMainCharacter;
    Ref<::Transform> launchZone;
    Ref<::Transform> WeaponFlash;
    float flashTime = 0.0f;
    Ref<::SoundPool> shootSoundPool;

    // Voices of each weapon's shot ring: fast fire cuts a shot's sound off only at the 25th overlap.
    static constexpr int kShootSoundVoices = 24;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // A shot's sound and muzzle flash; called once per trigger pull.
    void NewShoot(::MainCharacter* character);
    ::Transform* LaunchZone() const;
    void Reload();
    void ReloadOne();
    bool GetWeNeedAmmo() const;
    void DecreaseActualWeaponActualBullets(const std::string& zone);

  private:
    void SetFlashVisible(bool visible);
};

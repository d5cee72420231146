/*
 * Resets the static combat lists, then lets a test assemble its scene piece by piece. Soldier does
 * the main work: it builds an inactive object with its body, templates and weapons and activates
 * it as the last step. All soldiers of one field share a bullet template, while grenade and
 * missile templates are made anew for each soldier and only when the matching flag is set
 * beforehand.
 */
#pragma once

// Shared set-up of the combat tests: a fresh engine at 50 frames per second, a main camera, and soldiers
// built in code with a body collider, weapons and projectile templates. Header only; used by *_test.cpp.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/combat/ExplosionableObject.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericPhyGrenade.h"
#include "game/framework/combat/GenericPhyMisil.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/GenericEnemyBase.h"

// One weapon for Soldier to build; a default one is a rifle with 30 rounds, one bullet per shot
// and no recoil.
struct WeaponSpec {
    GenericWeapon::WeaponType type = GenericWeapon::WeaponType::rifle;
    int ammunition = 30;
    float shootMinTime = 0.0f;
    int bulletsPerShoot = 1;
    bool recoil = false;
};

class CombatTestField {
  public:
    static constexpr float kFps = 50.0f;

    // The engine member is already constructed when this body runs. The lists are static and
    // outlive a test, so without the clearing they could still hold entries from an earlier test
    // in the same process. The fixed seed makes random choices repeat.
    CombatTestField() {
        Random::InitState(7);
        ::MainCharacter::Singleton = nullptr;
        ::MainCharacter::MainCharacterList.clear();
        ::ExplosionableObject::explosionableObjectList.clear();
        ::GenericEnemyBase::enemyList.clear();
    }

    // `local` is an offset from the parent, so (0, 0, 0.5) puts the child half a unit ahead of it.
    static GameObject* Child(GameObject* parent, const char* name, const Vector3& local = Vector3::zero) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetLocalPosition(local);
        return child;
    }

    // A main camera at `at`, looking along +Z.
    Camera* MainCamera(const Vector3& at = Vector3(0, 50, -50)) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        return go->AddComponent<Camera>();
    }

    GameObject* Wall(const Vector3& at, const Vector3& size) {
        GameObject* go = GameObject::Create("Wall");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }

    // The first call builds the template and later calls return the same object, so a change made
    // to it is shared by every soldier of this field. It is deactivated before its components are
    // added, so that the template itself takes no part in the scene.
    GameObject* BulletTemplate() {
        if (bulletTemplate_ != nullptr) return bulletTemplate_;
        bulletTemplate_ = GameObject::Create("PhyBullet");
        bulletTemplate_->SetActive(false);
        bulletTemplate_->AddComponent<SphereCollider>()->radius = 0.05f;
        bulletTemplate_->AddComponent<Rigidbody>()->useGravity = false;
        bulletTemplate_->AddComponent<GenericPhyBullet>();
        Child(bulletTemplate_, "Weapon_Bullet")->AddComponent<MeshRenderer>();
        return bulletTemplate_;
    }

    // Not cached, unlike the bullet template: each call makes another inactive object, with P as
    // its projectile component.
    template <class P>
    GameObject* ExplosiveTemplate(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<SphereCollider>()->radius = 0.1f;
        go->AddComponent<Rigidbody>()->useGravity = false;
        go->AddComponent<P>();
        return go;
    }

    // A soldier facing +Z with a 1 × 2 × 1 body collider and one weapon per spec, its launch point
    // 1.5 ahead of its centre.
    MainCharacter* Soldier(const char* name, const Vector3& at, GenericMainCharacter::cAIType ai,
                           const std::vector<WeaponSpec>& weapons = {WeaponSpec{}}) {
        GameObject* go = GameObject::Create(name);
        // Stays inactive until everything is attached, so that the character does not come to life
        // with its templates unset and its weapon list empty.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        Child(go, "CharacterRigidBody")->AddComponent<BoxCollider>()->size = Vector3(1, 2, 1);
        auto* character = go->AddComponent<MainCharacter>();
        character->AIType = ai;
        character->genericBullet = BulletTemplate();
        if (grenades) character->genericGrenade = ExplosiveTemplate<GenericPhyGrenade>("PhyGrenade");
        if (missiles) character->genericMisil = ExplosiveTemplate<GenericPhyMisil>("PhyMisil");
        for (const WeaponSpec& spec : weapons) {
            // The weapon's 1.0 and the launch zone's 0.5 add up to 1.5 ahead, well outside the
            // body collider, which reaches only 0.5 forward.
            GameObject* weaponObject = Child(go, "Weapon", Vector3(0, 0.5f, 1.0f));
            Child(weaponObject, "LaunchZone", Vector3(0, 0, 0.5f));
            auto* weapon = weaponObject->AddComponent<GenericWeapon>();
            weapon->weaponType = spec.type;
            // A spec with 0 rounds gives an empty weapon with a capacity of 1, so the capacity is
            // never 0.
            weapon->MaxBullets = std::max(spec.ammunition, 1);
            weapon->ActualBullets = spec.ammunition;
            weapon->ShootMinTime = spec.shootMinTime;
            weapon->BulletsPerShoot = spec.bulletsPerShoot;
            weapon->RecoilEnabled = spec.recoil;
            weapon->Dispersion = 0.0f;
            character->weaponList.emplace_back(weapon);
        }
        go->SetActive(true);
        return character;
    }

    // Inactive bullets stay in the list, so its size says nothing about how many are in use; only
    // those with an active object are counted.
    int ActiveBullets(const MainCharacter* c) const {
        int n = 0;
        for (const Ref<GenericPhyBullet>& b : c->phyBulletList)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }

    // Read when Soldier is called, so these flags have to be set before it; setting them later
    // does not change a soldier already built.
    bool grenades = false;
    bool missiles = false;
    Engine engine{EngineOptions{.simulatedFps = kFps}};

  private:
    GameObject* bulletTemplate_ = nullptr;
};

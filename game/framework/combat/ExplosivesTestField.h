#pragma once

// Shared set-up of the mine, barrel and decoy tests: a combat field with an enemy that records the blasts
// reaching it. Header only; used by *_test.cpp.

#include "engine/physics/Collision.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/Mine.h"
#include "game/framework/combat/OilBarrel.h"
#include "game/framework/foundation/GenericEnemyBase.h"

// An enemy that only records what a blast does to it.
class RecordingEnemy : public GenericEnemyBase {
  public:
    int hits = 0;
    float lastDamage = 0.0f;
    float lastStrikeSpeed = 0.0f;
    Vector3 lastOrigin;
    void GetShootedExtended(GenericWeaponBase* /*weapon*/, Vector3 o, Vector3 /*p*/, float strikeSpeed,
                            float lifeDamage) override {
        ++hits;
        lastOrigin = o;
        lastStrikeSpeed = strikeSpeed;
        lastDamage = lifeDamage;
    }
};

class ExplosivesTestField : public CombatTestField {
  public:
    RecordingEnemy* Enemy(const Vector3& at) {
        GameObject* go = GameObject::Create("Enemy");
        go->transform()->SetPosition(at);
        return go->AddComponent<RecordingEnemy>();
    }

    template <class E>
    E* Explosive(const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        return go->AddComponent<E>();
    }

    // A live bullet object, as a trigger would see it.
    Collider* BulletCollider() {
        GameObject* go = GameObject::Create("PhyBullet");
        go->transform()->SetPosition(Vector3(0, -500, 0));
        auto* collider = go->AddComponent<SphereCollider>();
        go->AddComponent<GenericPhyBullet>();
        return collider;
    }

    Collider* OtherCollider() {
        GameObject* go = GameObject::Create("Crate");
        go->transform()->SetPosition(Vector3(0, -600, 0));
        return go->AddComponent<SphereCollider>();
    }

    static Collision ContactWith(GameObject* what) {
        Collision contact;
        contact.gameObject = what;
        contact.transform = what->transform();
        contact.collider = what->GetComponent<Collider>();
        return contact;
    }

    static int Frames(float seconds) { return static_cast<int>(seconds * kFps + 0.5f); }
};

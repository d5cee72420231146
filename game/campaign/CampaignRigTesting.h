#pragma once

// The campaign's test city: the walking player, the start points (four groups, points 1..5 at known
// places), the director on "DinoCounter" with its weapons registry, texts, radio box, outbreak object,
// panels and the four mission objects built like the city's. Each test gets a fresh engine and store.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/PlayerRigTesting.h"
#include "game/weapons/WeaponBehavior.h"

class CampaignRig : public PlayerRig {
  protected:
    static constexpr float kCarHitPoints = 200.0f;

    // Where point `point` (1..5) of group `group` (0 gold, 1 truck, 2 prisoners, 3 boss) stands.
    static Vector3 PointAt(int group, int point) {
        return Vector3(100.0f * static_cast<float>(group + 1), 0.0f, 20.0f * static_cast<float>(point));
    }

    // The stored keys a test starts from, written before the director starts.
    void Store(std::string_view key, int value) { KeyValueStore::SetInt(key, value); }
    int Stored(std::string_view key) const { return KeyValueStore::GetInt(key); }

    // A campaign that has seen its introduction, at running number `number` and mission type `type`.
    void Campaign(int type, int number) {
        Store(StoreKeys::kMission, type);
        Store(StoreKeys::kRealMission, number);
        Store(StoreKeys::kInfested, number);
        Store(StoreKeys::kExtraNpc, 1);
        Store(StoreKeys::kMoney, 1000);
        Store(StoreKeys::kIntroSeen, 1);
    }

    // Builds the world and starts the director: its first frame runs the scene-start sequence.
    void StartCampaign() {
        Build();
        BuildPoints();
        BuildDirector();
        director->SetActive(true);
        Frames(1);
    }

    void BuildPoints() {
        points = GameObject::Create("missionienume");
        for (int g = 0; g < 4; ++g) {
            GameObject* group = Child(points, "Group " + std::to_string(g));
            for (int p = 0; p <= 5; ++p)
                Child(group, "Point " + std::to_string(p))->transform()->SetPosition(PointAt(g, p));
        }
        hub->missionienume = points;
    }

    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    Text* TextOn(GameObject* go) { return go->AddComponent<Text>(); }

    // A weapon of the registry, inactive so that only its ammunition counts.
    GameObject* Weapon(const char* name, int loaded) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* w = go->AddComponent<WeaponBehavior>();
        w->bulletsLeft = loaded;
        w->ammo = 0;
        return go;
    }

    // A carried mission car: children 0..6 intact, 7 wreck, 8 smoke, 9 icon; tagged "Usable".
    GameObject* CarriedCar(const char* name, bool gold) {
        GameObject* car = GameObject::Create(name);
        car->SetActive(false);
        car->SetTag("Usable");
        car->AddComponent<Rigidbody>()->isKinematic = true;
        for (int c = 0; c < 10; ++c) Child(car, "Part " + std::to_string(c));
        car->transform()->GetChild(7)->gameObject()->SetActive(false);
        car->transform()->GetChild(8)->gameObject()->SetActive(false);
        auto* enter = car->AddComponent<VCXEnterExitCar>();
        enter->flatbedgold = gold;
        enter->vanhostages = !gold;
        auto* health = car->AddComponent<ExplosiveObject>();
        health->detonatecar = true;
        health->flatbedgold = gold;
        health->vanhostages = !gold;
        health->initialhitpoints = kCarHitPoints;
        return car;
    }

    void BuildDirector() {
        director = GameObject::Create("DinoCounter");
        director->SetActive(false);
        dino = director->AddComponent<DinosaurCount>();
        dino->Shotgun = Weapon("Shotgun", 6);
        dino->MP5 = Weapon("MP5", 30);
        dino->AK47 = Weapon("AK47", 0);
        dino->MP4 = Weapon("M4", 0);
        dino->Sniper = Weapon("Sniper", 0);
        dino->FragGrenade = Weapon("Grenades", 0);
        missions = director->AddComponent<Missions>();
        missions->dinocount = director;
        missions->playerObj = player;
        hub->missionobj = director;

        hackobj = GameObject::Create("hackobj");
        radio = TextOn(Child(Child(hackobj, "Panel"), "Text"));
        missions->hackobj = hackobj;
        missions->textmission = TextOn(GameObject::Create("textmission"));
        missions->textmission2 = TextOn(GameObject::Create("textmission2"));
        missions->objectives = TextOn(GameObject::Create("objectives"));
        outbreak = GameObject::Create("outbreak");
        outbreak->AddComponent<AudioSource>()->playOnAwake = false;
        for (const char* kind : {"destroyer", "watcher", "infernal", "ripper", "rock", "assassin"})
            Child(outbreak, kind)->SetActive(false);
        outbreak->SetActive(false);
        missions->outbreak = outbreak;
        win = GameObject::Create("win");
        win->SetActive(false);
        lose2 = GameObject::Create("lose2");
        lose2->SetActive(false);
        missions->win = win;
        missions->lose2 = lose2;

        truckGroup = GameObject::Create("truck");
        truck = Child(truckGroup, "Vaccine Truck");
        truck->AddComponent<Rigidbody>()->isKinematic = true;
        truck->AddComponent<ExplosiveObject>()->truckobjective = true;
        truckGroup->SetActive(false);
        missions->truck = truckGroup;
        gold = CarriedCar("flatbedgold", true);
        prisoners = CarriedCar("vanhostages", false);
        missions->flatbedgold = gold;
        missions->vanhostages = prisoners;
        boss = GameObject::Create("vip");
        boss->SetActive(false);
        GameObject* look = Child(boss, "Body");
        look->AddComponent<Animator>();
        Child(look, "Alive");
        Child(look, "Dead")->SetActive(false);
        boss->AddComponent<ExplosiveObject>()->vip = true;
        missions->vip = boss;
    }

    // What the weapons do to a destroyed truck and a killed boss.
    void DestroyTruck() {
        --hub->truckobjective;
        truck->GetComponent<ExplosiveObject>()->revivetruck();
    }
    void KillBoss() {
        --hub->vip;
        boss->GetComponent<ExplosiveObject>()->revivevip();
    }
    // What the result panel's next action does for the cycle.
    void NextMission() {
        win->SetActive(false);
        missions->initmissions();
    }

    GameObject* points = nullptr;
    GameObject* director = nullptr;
    DinosaurCount* dino = nullptr;
    Missions* missions = nullptr;
    GameObject* hackobj = nullptr;
    Text* radio = nullptr;
    GameObject* outbreak = nullptr;
    GameObject* win = nullptr;
    GameObject* lose2 = nullptr;
    GameObject* truckGroup = nullptr;
    GameObject* truck = nullptr;
    GameObject* gold = nullptr;
    GameObject* prisoners = nullptr;
    GameObject* boss = nullptr;
};

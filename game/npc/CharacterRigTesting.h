#pragma once

// The walking player of the player tests and characters to hit: a root on the character layer with its
// behaviour, hit points and removal, a body object (child 0) and one body-part collider (child 1).

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "game/campaign/Missions.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/RemoveBody.h"
#include "game/player/PlayerRigTesting.h"

constexpr int kCharacterTestLayer = 13;

// A character of the kind `kind` sets, with `hitPoints` from its first enable. Its behaviour is switched
// off unless `behaving`, so only the damage side acts.
inline CharacterDamage* MakeCharacter(const std::function<void(AI&)>& kind, float hitPoints = 100.0f,
                                      bool behaving = false, const Vector3& at = Vector3(0, 1, 10)) {
    GameObject* go = GameObject::Create("Character");
    go->SetActive(false);
    go->SetLayer(kCharacterTestLayer);
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->size = Vector3(0.6f, 1.8f, 0.6f);
    AI* ai = go->AddComponent<AI>();
    ai->SetEnabled(behaving);
    if (kind) kind(*ai);
    auto* character = go->AddComponent<CharacterDamage>();
    ai->CharacterDamageComponent = character;
    character->initialHitPoints = hitPoints;
    auto* removal = go->AddComponent<RemoveBody>();
    removal->SetEnabled(false);
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(go->transform(), false);
    body->SetActive(false);
    GameObject* part = GameObject::Create("Part");
    part->transform()->SetParent(go->transform(), false);
    part->SetLayer(kCharacterTestLayer);
    part->SetTag("Flesh");
    part->AddComponent<BoxCollider>()->size = Vector3(0.3f, 0.3f, 0.3f);
    part->AddComponent<LocationDamage>()->AIComponent = ai;
    go->SetActive(true);
    return character;
}

inline LocationDamage* PartOf(CharacterDamage* c) {
    return c->transform()->GetChild(1)->gameObject()->GetComponent<LocationDamage>();
}

class CharacterRig : public PlayerRig {
  protected:
    // The player with a campaign director whose mission takes the kill bonus.
    void BuildWorld() {
        Build();
        // Kept switched off: only its money and mission time are read.
        GameObject* director = GameObject::Create("DinoCounter");
        director->SetActive(false);
        missions = director->AddComponent<Missions>();
        hub->missionobj = director;
    }

    CharacterDamage* Character(const std::function<void(AI&)>& kind, float hitPoints = 100.0f,
                               bool behaving = false, const Vector3& at = Vector3(0, 1, 10)) {
        return MakeCharacter(kind, hitPoints, behaving, at);
    }
    static LocationDamage* Part(CharacterDamage* c) { return PartOf(c); }
    // A hit by the player's weapon from the camera.
    void Shoot(CharacterDamage* c, float damage) {
        c->ApplyDamage(damage, Vector3::forward, camera->transform()->position(), camera->transform(), true,
                       false);
    }

    Missions* missions = nullptr;
};

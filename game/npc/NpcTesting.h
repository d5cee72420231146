#pragma once

// Characters for tests: the walking player of the player tests, a registry on "NPC Manager", a 60 × 60 m
// floor baked into a navigation mesh through the triangle interface, and characters built in code (a
// capsule body on the character layer, an agent, hit points, an attack and the behaviour).

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/player/PlayerRigTesting.h"

class NpcRig : public PlayerRig {
  protected:
    static constexpr int kCharacterLayer = 13;
    static constexpr float kFloor = 60.0f;

    // The player at the origin facing +Z, the registry, and (with `mesh`) the baked floor.
    void BuildWorld(bool mesh = true) {
        GameObject* manager = GameObject::Create("NPC Manager");
        registry = manager->AddComponent<NPCRegistry>();
        Build();
        if (!mesh) return;
        NavigationWorld* nav = engine.GetModule<NavigationWorld>();
        nav->SetCacheEnabled(false);
        NavMeshBuildInput input;
        input.AddGround(Vector3::zero, kFloor, kFloor);
        NavMeshSettings settings;
        settings.cellSize = 0.25f;
        settings.tileSize = 48;
        ASSERT_TRUE(nav->Bake(input, settings));
    }

    // A character standing at `at`, facing `yaw` degrees. `tune` sets its fields before it wakes.
    AI* Character(const char* name, const Vector3& at, int faction, const std::function<void(AI&)>& tune = {},
                  float yaw = 0.0f) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->SetLayer(kCharacterLayer);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(Vector3(0, yaw, 0));
        auto* body = go->AddComponent<CapsuleCollider>();
        body->center = Vector3(0, 1, 0);
        body->height = 2.0f;
        body->radius = 0.4f;
        go->AddComponent<NavMeshAgent>();
        auto* damage = go->AddComponent<CharacterDamage>();
        damage->hitPoints = 1000.0f;
        damage->initialHitPoints = 1000.0f;
        go->AddComponent<NPCAttack>();
        AI* ai = go->AddComponent<AI>();
        ai->factionNum = faction;
        if (tune) tune(*ai);
        go->SetActive(true);
        return ai;
    }

    // A static wall standing on the floor.
    GameObject* Wall(const Vector3& centre, const Vector3& size) {
        GameObject* go = Box("Wall", centre, size, "Stone");
        return go;
    }

    bool Listed(const AI* ai) const {
        int n = 0;
        for (const Ref<AI>& entry : registry->Npcs)
            if (entry.get() == ai) ++n;
        return n == 1;
    }

    static float Flat(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
    }

    NPCRegistry* registry = nullptr;
};

#pragma once

// The walking player of the player tests with a weapon root under the camera: slot objects with a
// weapon behaviour each, the root's three audio sources, and helpers to own slots and cycle them.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "game/player/PlayerRigTesting.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponBehavior.h"

class WeaponRig : public PlayerRig {
  protected:
    static constexpr int kSlots = 12;
    static constexpr int kShellPool = 1;
    static constexpr float kSoundLength = 5.0f;  // positional sounds stay on their player this long

    // Builds the player with `slots` weapon slots; `owned` lists the slots owned at start; `extra` adds to
    // the scene before its first frame (pools are filled then).
    void BuildArmed(std::initializer_list<int> owned, int slots = kSlots,
                    const std::function<void()>& extra = {}) {
        Build([&](FPSRigidBodyWalker&) {
            root = GameObject::Create("Weapons");
            root->transform()->SetParent(camera->transform(), false);
            for (int i = 0; i < 3; ++i) root->AddComponent<AudioSource>()->playOnAwake = false;
            weapons = root->AddComponent<PlayerWeapons>();
            weapons->playerObj = player;
            control->weaponObj = root;
            for (int i = 0; i < slots; ++i) {
                GameObject* slot = GameObject::Create("Slot " + std::to_string(i));
                slot->transform()->SetParent(root->transform(), false);
                WeaponBehavior* w = slot->AddComponent<WeaponBehavior>();
                w->unarmed = i == 0;
                w->bulletsLeft = w->bulletsPerClip;
                weapons->weaponOrder.push_back(slot);
                behaviours.push_back(w);
            }
            for (int i : owned) behaviours[i]->haveWeapon = true;
            if (extra) extra();
        });
    }
    KelObjectPool& Pool() { return *GameObject::Find("Object pool")->GetComponent<KelObjectPool>(); }
    // Adds pool `index` of `size` copies of `templateObj` (made inactive); call from BuildArmed's `extra`.
    void AddPool(int index, GameObject* templateObj, int size, bool ignorePlayer = true) {
        templateObj->SetActive(false);
        KelObjectPool& pool = Pool();
        if (static_cast<int>(pool.objRegistry.size()) <= index) pool.objRegistry.resize(index + 1);
        pool.objRegistry[index].template_ = templateObj;
        pool.objRegistry[index].poolSize = size;
        pool.objRegistry[index].ignorePlayerCollision = ignorePlayer;
    }
    // A spent shell: a light box with a rigid body and one long landing sound, as pool kShellPool.
    GameObject* AddShellPool(int size = 1) {
        GameObject* shell = GameObject::Create("Shell");
        Rigidbody* shellBody = shell->AddComponent<Rigidbody>();
        shellBody->mass = 0.02f;
        shell->AddComponent<BoxCollider>()->size = Vector3(0.02f, 0.02f, 0.05f);
        auto* eject = shell->AddComponent<ShellEjection>();
        eject->shellSounds.push_back(
            AudioClip::Create("tink", static_cast<int>(22050 * kSoundLength), 1, 22050));
        AddPool(kShellPool, shell, size);
        return shell;
    }
    // Positional sounds playing now, each on its own sound player of pool 0.
    int SoundsPlayed() {
        int playing = 0;
        for (const Ref<GameObject>& player : Pool().objRegistry[0].pooledObjs)
            playing += player && player->activeSelf() ? 1 : 0;
        return playing;
    }
    // Waits until the selection input is read (2 s after the scene loaded) and any switch is over.
    void PastStartLock() {
        while (Time::timeSinceLevelLoad() <= 2.1f) Frames(1);
        Seconds(1.0f);
    }
    void Scroll(float delta) {
        Input::SetScriptedAxis("Mouse ScrollWheel", delta);
        Frames(2);  // the input is read in the frame after it is set when the weapons step first
        Input::ClearScriptedAxis("Mouse ScrollWheel");
        Seconds(1.0f);  // the switch lock is 0.87 s
    }
    int activeSlots() const {
        int n = 0;
        for (const WeaponBehavior* w : behaviours) n += w->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    GameObject* root = nullptr;
    PlayerWeapons* weapons = nullptr;
    std::vector<WeaponBehavior*> behaviours;
};

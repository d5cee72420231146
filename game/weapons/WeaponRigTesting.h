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
#include "game/weapons/WeaponBehavior.h"

class WeaponRig : public PlayerRig {
  protected:
    static constexpr int kSlots = 12;

    // Builds the player with `slots` weapon slots; `owned` lists the slots owned at start; `extra` adds
    // more before the first frame.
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

#pragma once

// The armed player of the weapon tests with numbered slots, and pick-ups placed away from the player so
// that only the use action (called directly) takes them.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/weapons/WeaponRigTesting.h"

class PickupRig : public WeaponRig {
  protected:
    void BuildNumbered(std::initializer_list<int> owned, int slots = kSlots) {
        BuildArmed(owned, slots);
        for (int i = 0; i < static_cast<int>(behaviours.size()); ++i) behaviours[i]->weaponNumber = i;
    }
    template <class T>
    T* Pickup(const char* name, const Vector3& at = Vector3(10, 0.5f, 10)) {
        GameObject* go = GameObject::Create(name);
        go->SetTag("Usable");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = Vector3(0.4f, 0.4f, 0.4f);
        T* pickup = go->AddComponent<T>();
        pickup->pickupSound = Clip("taken");
        pickup->fullSound = Clip("full");
        return pickup;
    }
    // Counts the sound players now playing `clip`.
    int Playing(const Ref<AudioClip>& clip) const {
        int n = 0;
        for (AudioSource* s : Object::FindObjectsOfType<AudioSource>())
            if (s->clip == clip && s->GetComponent<TempAudioTimer>()) ++n;
        return n;
    }
    // The pick-up is gone after the frame that destroys it; call it while the pick-up still exists.
    bool Gone(const Component* pickup) {
        const std::string name = pickup->gameObject()->name();
        Frames(1);
        return GameObject::Find(name) == nullptr;
    }
};

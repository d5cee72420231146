#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The scene's weapons registry; applies the chosen loadout.
class DinosaurCount : public ::Behaviour {
  public:
    Ref<::GameObject> Unarmed;
    Ref<::GameObject> Flashlight;
    Ref<::GameObject> Knife;
    Ref<::GameObject> M1911;
    Ref<::GameObject> Shotgun;
    Ref<::GameObject> MP5;
    Ref<::GameObject> AK47;
    Ref<::GameObject> MP4;
    Ref<::GameObject> Sniper;
    Ref<::GameObject> Katana;
    Ref<::GameObject> Bow;
    Ref<::GameObject> Shield;
    Ref<::GameObject> FragGrenade;
    Ref<::GameObject> FragGrenade2;
    Ref<::GameObject> FragGrenade3;
    Ref<::GameObject> Baseball;
    Ref<::GameObject> Minigun;
    Ref<::GameObject> Rpg;

    // The loadout is applied before any component of the scene starts.
    void Awake() override;

  private:
    // Weapons the scene leaves unset are taken from the player's weapon slots, in the slot order of the
    // weapon root (a prefab's weapons cannot be linked from the scene that instances it).
    void FillFromPlayerWeapons();
    void ApplyPrimary(int code);
    void ApplySecondary(int code);
};

/*
 * Holds the values a weapon writes, the last drawn copies that Update compares them with, and the
 * text objects that receive the result.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

class DinosaurCount;

// Ammunition and weapon-name lines of the heads-up display, fed each frame by the weapon in hand.
class AmmoText : public Behaviour {
  public:
    // Rounds in the magazine; `ammoGui2` is the reserve.
    int ammoGui = 0;
    int ammoGui2 = 0;
    bool showMags = false;
    bool pistol = false;
    int weaponselect = 0;
    int oldweaponselect = 0;
    int oldAmmo = -512;
    int oldAmmo2 = -512;
    Ref<Text> TextComponent;
    Ref<Text> TextComponentgrenade;
    Ref<Text> WeaponText;
    Ref<DinosaurCount> dino;
    float oldWidth = 0.0f;
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    // Start overwrites this and `verticalOffsetAmt` with the two offsets above, so these defaults
    // do not last.
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    Color textColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float fontScale = 0.032f;

    void Start() override;
    void Update() override;

  private:
    void ShowGrenades();
    void ShowAmmo();
    void ShowWeaponName();
};

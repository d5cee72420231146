/*
 * Turns the ammunition counts and weapon slot into display text, redrawing only when something
 * differs from the values last drawn. Start finds the text objects and shows the grenade count
 * once; after that Update compares, draws and remembers. The grenade count is not among the
 * compared values, so it is refreshed only when a redraw happens on the grenade slot.
 */
#include "game/player/AmmoText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Culture.h"
#include "engine/services/Screen.h"
#include "game/menus/DinosaurCount.h"
#include "game/player/HeadsUpText.h"

REGISTER_COMPONENT(AmmoText, Behaviour) {
    FIELDS(ammoGui, ammoGui2, showMags, pistol, weaponselect, oldweaponselect, oldAmmo, oldAmmo2,
           TextComponent, TextComponentgrenade, WeaponText, dino, oldWidth, horizontalOffset, verticalOffset,
           horizontalOffsetAmt, verticalOffsetAmt, textColor, fontScale);
}

namespace {

// Below this many rounds in all the line turns yellow.
constexpr int kLowAmmo = 50;
constexpr int kGrenadeSlot = 12;

// Names by weapon slot; other slots keep the name shown last.
const char* WeaponName(int slot) {
    switch (slot) {
        case 3:
            return "M1911";
        case 4:
            return "Shotgun";
        case 5:
            return "MP5";
        case 6:
            return "AK47";
        case 7:
            return "M4 Carbine";
        case 8:
            return "Sniper";
        case kGrenadeSlot:
            return "Grenade";
        default:
            return nullptr;
    }
}

std::string Yellow(const std::string& s) {
    return "<color=yellow>" + s + "</color>";
}

}  // namespace

void AmmoText::Start() {
    horizontalOffsetAmt = horizontalOffset;
    verticalOffsetAmt = verticalOffset;
    TextComponent = headsup::FindText("AmmoText", "ammotextcomponent");
    TextComponentgrenade = headsup::FindText("AmmoText", "grenadeammotext");
    WeaponText = headsup::FindText("AmmoText", "selectweapontext");
    if (GameObject* counter = GameObject::Find("DinoCounter")) dino = counter->GetComponent<DinosaurCount>();
    // No ordinary count equals -512, so the first Update draws even if both counts are 0.
    oldAmmo = -512;
    oldAmmo2 = -512;
    oldWidth = static_cast<float>(Screen::width());
    // Comes last because it needs both the text and `dino` found above.
    ShowGrenades();
}

void AmmoText::Update() {
    const float width = static_cast<float>(Screen::width());
    if (ammoGui == oldAmmo && ammoGui2 == oldAmmo2 && width == oldWidth && weaponselect == oldweaponselect)
        return;
    ShowAmmo();
    ShowWeaponName();
    oldAmmo = ammoGui;
    oldAmmo2 = ammoGui2;
    oldWidth = width;
}

void AmmoText::ShowGrenades() {
    bool found = false;
    const int grenades = headsup::GrenadeCount(dino.get(), found);
    // Keeps the old text when no count was found, rather than showing a false number.
    if (TextComponentgrenade && found) TextComponentgrenade->text = headsup::WarningCount(grenades);
}

void AmmoText::ShowAmmo() {
    if (!TextComponent) return;
    // Both counts are added even when only the reserve is shown: 30 + 19 = 49 is low, 30 + 20 = 50
    // is not.
    const bool low = ammoGui + ammoGui2 < kLowAmmo;
    std::string rounds = Culture::ToString(ammoGui2);
    if (showMags) rounds = Culture::ToString(ammoGui) + "/" + rounds;
    std::string line = "Ammo : " + (low ? Yellow(rounds) : rounds);
    // Replaces the whole line, so this form is never yellow, however few rounds are left.
    if (showMags && pistol) line = "Ammo : " + Culture::ToString(ammoGui) + "/--";
    TextComponent->text = line;
}

void AmmoText::ShowWeaponName() {
    const char* name = WeaponName(weaponselect);
    // Leaving here keeps oldweaponselect behind, so Update goes on seeing a changed slot and
    // redraws each frame until a named slot is chosen.
    if (!name) return;
    if (WeaponText) WeaponText->text = name;
    if (weaponselect == kGrenadeSlot) ShowGrenades();
    oldweaponselect = weaponselect;
}

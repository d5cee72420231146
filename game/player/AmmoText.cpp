#include "game/player/AmmoText.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/DinosaurCount.h"

REGISTER_COMPONENT(AmmoText, Behaviour) {
    FIELDS(ammoGui, ammoGui2, showMags, pistol, weaponselect, oldweaponselect, oldAmmo, oldAmmo2,
           TextComponent, TextComponentgrenade, WeaponText, dino, oldWidth, horizontalOffset, verticalOffset,
           horizontalOffsetAmt, verticalOffsetAmt, textColor, fontScale);
}

#include "game/player/AmmoText.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/DinosaurCount.h"

REGISTER_COMPONENT(AmmoText, Behaviour) {
    type.Field("ammoGui", &AmmoText::ammoGui)
        .Field("ammoGui2", &AmmoText::ammoGui2)
        .Field("showMags", &AmmoText::showMags)
        .Field("pistol", &AmmoText::pistol)
        .Field("weaponselect", &AmmoText::weaponselect)
        .Field("oldweaponselect", &AmmoText::oldweaponselect)
        .Field("oldAmmo", &AmmoText::oldAmmo)
        .Field("oldAmmo2", &AmmoText::oldAmmo2)
        .Field("TextComponent", &AmmoText::TextComponent)
        .Field("TextComponentgrenade", &AmmoText::TextComponentgrenade)
        .Field("WeaponText", &AmmoText::WeaponText)
        .Field("dino", &AmmoText::dino)
        .Field("oldWidth", &AmmoText::oldWidth)
        .Field("horizontalOffset", &AmmoText::horizontalOffset)
        .Field("verticalOffset", &AmmoText::verticalOffset)
        .Field("horizontalOffsetAmt", &AmmoText::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &AmmoText::verticalOffsetAmt)
        .Field("textColor", &AmmoText::textColor)
        .Field("fontScale", &AmmoText::fontScale);
}

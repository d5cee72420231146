#include "game/menus/MenuWeapons.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(MenuWeapons, Behaviour) {
    FIELDS(cash, GoldText, M1911AmmoText, M1911DamageText, ShotgunAmmoText, ShotgunDamageText, MP5AmmoText,
           MP5DamageText, AK47AmmoText, AK47DamageText, M4AmmoText, M4DamageText, SniperAmmoText,
           SniperDamageText, Shotgunlock, MP5lock, AK47lock, M4lock, Sniperlock, SoldierOn, SoldierOff);
}

#include "game/menus/MenuWeapons2.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(MenuWeapons2, Behaviour) {
    FIELDS(cash, GoldText, KnifeDamageText, BowAmmoText, BowDamageText, KatanaDamageText, GrenadeAmmoText,
           GrenadeDamageText, ShieldDamageText, Bowlock, Katanalock, Grenadelock, Shieldlock, SoldierOn,
           SoldierOff);
}

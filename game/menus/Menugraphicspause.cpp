#include "game/menus/Menugraphicspause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/menus/DinosaurCount.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(Menugraphicspause, Behaviour) {
    FIELDS(noback, main, playerObj, fps, money, moneytextobj, moneytext, dinocount, dino, shotguntext,
           mp5text, m4text, ak47text, snipertext, grenadetext, firstaidtext, carshop, hummer, buggy, sedan,
           classic, sport, suv, hummerneed, buggyneed, sedanneed, classicneed, sportneed, suvneed, cash,
           error, buyobj1000shotgun, buyobj2000mp5, buyobj3000ak47, buyobj5000sniper, buyobj4000m4,
           buyobj1000grenade, buyobj2000first, moneyobj1000video, hummerresistance, buggyresistance,
           sedanresistance, classicresistance, suvresistance, sportresistance, hummerreprice, buggyprice,
           sedanprice, classicprice, suvprice, sportprice, hummerbuybutton, buggybuybutton, sedanbuybutton,
           classicbuybutton, suvbuybutton, sportbuybutton, watchvideotext, exittext);
}

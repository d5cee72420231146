#include "game/campaign/Final.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/menus/DinosaurCount.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(Final, Behaviour) {
    FIELDS(win, lose2, pausebool, playerObj, fps, Dinocounter, dino, mobile, pause, time, texttitle,
           missionnumber, moneynumber, nexttext, buttonobj, losebuttonwatch, watchtext, continuetext,
           resetlosetext, pausetext, continue2text, resettext, backtext);
}

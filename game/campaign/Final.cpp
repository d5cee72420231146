#include "game/campaign/Final.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/menus/DinosaurCount.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(Final, Behaviour) {
    type.Field("win", &Final::win)
        .Field("lose2", &Final::lose2)
        .Field("pausebool", &Final::pausebool)
        .Field("playerObj", &Final::playerObj)
        .Field("fps", &Final::fps)
        .Field("Dinocounter", &Final::Dinocounter)
        .Field("dino", &Final::dino)
        .Field("mobile", &Final::mobile)
        .Field("pause", &Final::pause)
        .Field("time", &Final::time)
        .Field("texttitle", &Final::texttitle)
        .Field("missionnumber", &Final::missionnumber)
        .Field("moneynumber", &Final::moneynumber)
        .Field("nexttext", &Final::nexttext)
        .Field("buttonobj", &Final::buttonobj)
        .Field("losebuttonwatch", &Final::losebuttonwatch)
        .Field("watchtext", &Final::watchtext)
        .Field("continuetext", &Final::continuetext)
        .Field("resetlosetext", &Final::resetlosetext)
        .Field("pausetext", &Final::pausetext)
        .Field("continue2text", &Final::continue2text)
        .Field("resettext", &Final::resettext)
        .Field("backtext", &Final::backtext);
}

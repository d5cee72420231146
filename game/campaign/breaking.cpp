#include "game/campaign/breaking.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(breaking, Behaviour) {
    type.Field("menuinit", &breaking::menuinit)
        .Field("playbutton", &breaking::playbutton)
        .Field("resetbutton", &breaking::resetbutton)
        .Field("loadingtext", &breaking::loadingtext)
        .Field("loadingtexttext", &breaking::loadingtexttext)
        .Field("rules", &breaking::rules)
        .Field("norules", &breaking::norules)
        .Field("play1", &breaking::play1)
        .Field("resettext", &breaking::resettext)
        .Field("rate", &breaking::rate)
        .Field("more", &breaking::more)
        .Field("playtext", &breaking::playtext)
        .Field("intro", &breaking::intro)
        .Field("introtext", &breaking::introtext)
        .Field("logo", &breaking::logo)
        .Field("logo2", &breaking::logo2)
        .Field("breakingtext", &breaking::breakingtext)
        .Field("camera1", &breaking::camera1)
        .Field("camera2", &breaking::camera2)
        .Field("camera3", &breaking::camera3)
        .Field("policestar", &breaking::policestar)
        .Field("game", &breaking::game);
}

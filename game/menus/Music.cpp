/*
 * Offers its object to KeepFirstAlive on waking, and registers the store link and an empty hook as
 * methods callable by name.
 */
#include "game/menus/Music.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/menus/KeptAlive.h"
#include "game/menus/MenuLinks.h"

REGISTER_COMPONENT(Music, Behaviour) {
    METHODS(Rate, ShowInterstitial);
}

void Music::Awake() {
    KeepFirstAlive(music, gameObject());
}

void Music::Rate() {
    MenuLinks::Open(MenuLinks::Get().store, "store page");
}

void Music::ShowInterstitial() {}

#include "game/menus/AdvertisingInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Advertisement.h"
#include "game/menus/KeptAlive.h"
#include "game/menus/MenuLinks.h"

REGISTER_COMPONENT(AdvertisingInitializer, Behaviour) {}

void AdvertisingInitializer::Awake() {
    KeepFirstAlive(initgoo, gameObject());
}

// A copy destroyed at creation still reaches its start in that frame; only the kept one starts the service.
void AdvertisingInitializer::Start() {
    if (initgoo.get() != gameObject()) return;
    Advertisement::Initialize(MenuLinks::Get().advertisingId);
}

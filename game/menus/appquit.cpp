#include "game/menus/appquit.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Application.h"
#include "game/menus/KeptAlive.h"

REGISTER_COMPONENT(appquit, Behaviour) {
    FIELDS(forceExit);
}

void appquit::Awake() {
    KeepFirstAlive(appquitonpause, gameObject());
}

void appquit::Update() {
    if (forceExit) Application::Quit();
}

// Coming back to the foreground keeps the flag: the game ends anyway.
void appquit::OnApplicationPause(bool paused) {
    if (paused) forceExit = true;
}

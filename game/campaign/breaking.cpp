#include "game/campaign/breaking.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(breaking, Behaviour) {
    FIELDS(menuinit, playbutton, resetbutton, loadingtext, loadingtexttext, rules, norules, play1, resettext,
           rate, more, playtext, intro, introtext, logo, logo2, breakingtext, camera1, camera2, camera3,
           policestar, game);
    METHODS(levelmodes);
}

// The level modes start at their own main menu.
void breaking::levelmodes() {
    SceneManager::LoadScene("Main");
}

#pragma once

// Test support: every scene the front end loads, registered empty, so a test can read which one a button
// chose from the active scene after the frame's deferred load.

#include <initializer_list>
#include <string>

#include "engine/scene/SceneManager.h"

namespace frontend_test {

inline void RegisterFrontEndScenes() {
    for (const char* name : {"Menu", "Menu2", "Levels", "Level2", "Level3", "Level4", "Level5", "Level6",
                             "Menuselect", "Main", "Loading", "Weapons2", "FrontEndStart"})
        SceneManager::RegisterScene(name, [] {});
}

}  // namespace frontend_test

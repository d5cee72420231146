#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// The loading scene: silences the menu music, waits, then loads the map chosen by "Map", or the
// menus when "ExitMenu" is 1.
class Loading : public ::Behaviour {
  public:
    Ref<::GameObject> musicobj;

    void Start() override;

    // Loads the chosen scene now.
    void Begin();
    // The scene for a stored map and exit flag; empty for a map outside the known ones.
    static std::string SceneFor(int map, bool exitToMenu);

  private:
    Routine BeginAfterPause();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Fadeable;
class GameObject;

namespace combat {

// The boot scene's persistent loader: switches scenes by build index behind the full-screen cover
// "LoadingBG" (its child, so it persists too), fading it in for half a second before a load and out after.
class SceneConnector : public ::Behaviour {
  public:
    static inline Ref<::combat::SceneConnector> Singleton;

    bool levelToLoad = false;
    Ref<::GameObject> SceneConnectorCamera;
    Ref<::Fadeable> LoadingBG;
    int actualLevel = 1;

    static constexpr float kCoverSpeed = 2.0f;
    static constexpr int kBootIndex = 0;
    static constexpr int kMenuIndex = 1;

    void Start() override;
    void Update() override;

    void GoToLevelByIndex(int levelIndex);
    void GoToMenu() { GoToLevelByIndex(kMenuIndex); }
    void GoToActualLevel() { GoToLevelByIndex(actualLevel); }
    // Loads the active scene again by name at once, without a fade.
    static void JustReloadActualScene();

  private:
    void LoadPending();
};

}  // namespace combat

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Fadeable;
class GameObject;

namespace combat {

// Persistent scene loader of the boot scene.
class SceneConnector : public ::Behaviour {
  public:
    static inline Ref<::combat::SceneConnector> Singleton;

    bool levelToLoad = false;
    Ref<::GameObject> SceneConnectorCamera;
    Ref<::Fadeable> LoadingBG;
    int actualLevel = 1;
};

}  // namespace combat

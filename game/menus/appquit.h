#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Quits on the frame after the application goes to the background. Kept across scene loads.
class appquit : public ::Behaviour {
  public:
    static inline Ref<::GameObject> appquitonpause;

    bool forceExit = false;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

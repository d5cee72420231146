#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneManager.h"

class Texture;

// Background scene load with an immediate-mode bar.
class GenericLoadingBar : public ::Behaviour {
  public:
    Ref<::Texture> emptyProgressBar;
    Ref<::Texture> fullProgressBar;
    std::shared_ptr<::AsyncOperation> async;

    // Starts loading `levelName` in the background and keeps the operation for the bar.
    Routine LoadALevel(std::string levelName);
    void OnGUI() override;
};

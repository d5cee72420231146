#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The scene's own settings; the statics keep the start menu's choices across scene loads.
class GenericSceneConfiguration : public ::Behaviour {
  public:
    enum class Difficulty { easy, medium, hard };

    static inline Ref<::GenericSceneConfiguration> Singleton;
    static inline int DEFAULT_DETAIL_LEVEL = 3;
    static inline ::GenericSceneConfiguration::Difficulty DIFFICULTY_MODE =
        ::GenericSceneConfiguration::Difficulty::medium;
    static inline bool PAUSE_MODE = false;

    bool DOFEnabled = false;
    bool EdgeDetect = false;
    bool SSAO = false;
    bool SepiaTone = false;
    bool FastBloom = false;
    bool NoiseAndGrain = false;
    bool GrayScale = false;
    bool NightScene = false;
    bool FogEnabled = false;
    float CameraFarDistance = 4000.0f;
    bool applyDetailLevelNeeded = true;

    void Awake() override;
    void Update() override;

    // Once per scene, on its first frame: fog, the camera's far distance, the quality level from the
    // detail level, and the player's spotlight at night. Without a camera then, the scene keeps the
    // engine's settings.
    void ApplyDetailLevel();
};

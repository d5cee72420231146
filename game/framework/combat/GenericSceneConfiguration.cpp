/*
 * Applies fog, view distance, quality level and the player's night light in one pass, when an
 * Update finds applyDetailLevelNeeded set. The pass clears the flag, so later frames cost nothing
 * until it is set again.
 */
#include "game/framework/combat/GenericSceneConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_ENUM(GenericSceneConfiguration::Difficulty, "easy", "medium", "hard");
REGISTER_COMPONENT(GenericSceneConfiguration, Behaviour) {
    FIELDS(DOFEnabled, EdgeDetect, SSAO, SepiaTone, FastBloom, NoiseAndGrain, GrayScale, NightScene,
           FogEnabled, CameraFarDistance, applyDetailLevelNeeded);
}

void GenericSceneConfiguration::Awake() {
    Singleton = this;
}

void GenericSceneConfiguration::Update() {
    ApplyDetailLevel();
}

void GenericSceneConfiguration::ApplyDetailLevel() {
    if (!applyDetailLevelNeeded) return;
    applyDetailLevelNeeded = false;
    Camera* camera = WeAreTheMainCamera::RealCamera();
    if (camera == nullptr) camera = Camera::main();
    if (camera == nullptr) return;
    RenderSettings::SetFog(FogEnabled);
    camera->farClipPlane = CameraFarDistance;
    // The level passed on is one lower than the detail level, so detail level 1 selects quality
    // level 0.
    QualitySettings::SetQualityLevel(DEFAULT_DETAIL_LEVEL - 1);
    // The spot light belongs to the player, so without one only this step is left out.
    if (MainCharacter* player = MainCharacter::Singleton.get()) player->SetSpotLightState(NightScene);
}

#include "game/framework/combat/GenericSceneConfiguration.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericSceneConfiguration::Difficulty, "easy", "medium", "hard");
REGISTER_COMPONENT(GenericSceneConfiguration, Behaviour) {
    FIELDS(DOFEnabled, EdgeDetect, SSAO, SepiaTone, FastBloom, NoiseAndGrain, GrayScale, NightScene,
           FogEnabled, CameraFarDistance, applyDetailLevelNeeded);
}

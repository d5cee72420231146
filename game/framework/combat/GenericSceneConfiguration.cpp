#include "game/framework/combat/GenericSceneConfiguration.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericSceneConfiguration::Difficulty, "easy", "medium", "hard");
REGISTER_COMPONENT(GenericSceneConfiguration, Behaviour) {
    type.Field("DOFEnabled", &GenericSceneConfiguration::DOFEnabled)
        .Field("EdgeDetect", &GenericSceneConfiguration::EdgeDetect)
        .Field("SSAO", &GenericSceneConfiguration::SSAO)
        .Field("SepiaTone", &GenericSceneConfiguration::SepiaTone)
        .Field("FastBloom", &GenericSceneConfiguration::FastBloom)
        .Field("NoiseAndGrain", &GenericSceneConfiguration::NoiseAndGrain)
        .Field("GrayScale", &GenericSceneConfiguration::GrayScale)
        .Field("NightScene", &GenericSceneConfiguration::NightScene)
        .Field("FogEnabled", &GenericSceneConfiguration::FogEnabled)
        .Field("CameraFarDistance", &GenericSceneConfiguration::CameraFarDistance)
        .Field("applyDetailLevelNeeded", &GenericSceneConfiguration::applyDetailLevelNeeded);
}

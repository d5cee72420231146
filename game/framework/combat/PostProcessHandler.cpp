/*
 * Applies the scene configuration's effect switches once, then sets the blur from the pause flag
 * every frame. Update does the lookup and the order, while EnableFilterByName finds the camera
 * anew on each call and switches the effect of that type name on it.
 */
#include "game/framework/combat/PostProcessHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(PostProcessHandler, Behaviour) {
    FIELDS(loadConfiguredFilters);
}

namespace {

Camera* ReferenceCamera() {
    Camera* camera = WeAreTheMainCamera::RealCamera();
    return camera != nullptr ? camera : Camera::main();
}

}  // namespace

void PostProcessHandler::Start() {
    Singleton = this;
}

void PostProcessHandler::Update() {
    const GenericSceneConfiguration* configuration = Object::FindObjectOfType<GenericSceneConfiguration>();
    // The load flag stays set until a configuration exists, so a late one is still applied. Until
    // then the blur is left alone too.
    if (configuration == nullptr) return;
    if (loadConfiguredFilters) {
        loadConfiguredFilters = false;
        EnableFilterByName(configuration->DOFEnabled, "DepthOfField");
        EnableFilterByName(configuration->EdgeDetect, "EdgeDetection");
        EnableFilterByName(configuration->SSAO, "ScreenSpaceAmbientOcclusion");
        EnableFilterByName(configuration->SepiaTone, "SepiaTone");
        EnableFilterByName(configuration->FastBloom, "BloomOptimized");
        EnableFilterByName(configuration->NoiseAndGrain, "NoiseAndGrain");
        EnableFilterByName(configuration->GrayScale, "Grayscale");
        EnableFilterByName(true, "Blur");
    }
    // Runs after the one-time switches, so the pause flag has the last word on the blur.
    EnableFilterByName(GenericSceneConfiguration::PAUSE_MODE, "Blur");
}

void PostProcessHandler::EnableFilterByName(bool enableYes, std::string_view filterName) {
    Camera* camera = ReferenceCamera();
    if (camera == nullptr) return;
    // The cast gives null both for a missing effect and for a component that is no Behaviour.
    if (auto* effect = dynamic_cast<Behaviour*>(camera->gameObject()->GetComponent(filterName)))
        effect->SetEnabled(enableYes);
}

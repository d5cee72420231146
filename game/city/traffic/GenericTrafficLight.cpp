/*
 * Supplies the parts that concrete traffic lights share. Set-up fills references that belong to
 * the caller, and the painting and count-down helpers work on whatever the caller passes back in.
 * Nothing about the lamp or text is stored here, and a missing one is skipped, so a light without
 * a count-down still works.
 */
#include "game/city/traffic/GenericTrafficLight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/city/traffic/GenericObject.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(traffic::GenericTrafficLight, GenericTrafficLightBase) {}

namespace traffic {

namespace {

constexpr float kLampAlpha = 0.9f;

}  // namespace

const Color GenericTrafficLight::kGreen(0.0f, 1.0f, 0.0f, kLampAlpha);
const Color GenericTrafficLight::kAmber(1.0f, 0.5f, 0.0f, kLampAlpha);
const Color GenericTrafficLight::kRed(1.0f, 0.0f, 0.0f, kLampAlpha);

void GenericTrafficLight::SetUpLight(Ref<Renderer>& lamp, Ref<Transform>& timeText) {
    // The check keeps a second call, or an object that already carries the component, from ending
    // up with two of them.
    if (!GetComponent<GenericObject>()) gameObject()->AddComponent<GenericObject>();
    lamp = GetComponent<Renderer>();
    timeText = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "TimeText");
}

void GenericTrafficLight::Paint(Renderer* lamp, const Color& color) {
    if (!lamp) return;
    if (Material* m = lamp->material()) m->SetColor(color);
}

void GenericTrafficLight::ShowCountdown(Transform* timeText) const {
    if (!timeText) return;
    // The cast drops the fraction: 12.9 shows as "12s", and the last second before the change
    // reads "0s".
    if (auto* text = timeText->gameObject()->GetComponent<TextMesh>())
        text->text = std::to_string(static_cast<int>(actualStateTime)) + "s";
}

std::string GenericTrafficLight::ShownText(const Transform* timeText) {
    const TextMesh* text = timeText ? timeText->gameObject()->GetComponent<TextMesh>() : nullptr;
    return text ? text->text : std::string();
}

}  // namespace traffic

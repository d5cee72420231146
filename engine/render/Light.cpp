#include "engine/render/Light.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
const RunSlot<Registry<Light>> runRegistry;

Registry<Light>& Lights() {
    return *runRegistry;
}
}  // namespace

std::vector<Light*> Light::allLights() {
    std::vector<Light*> out;
    for (Light* l : Lights().Items())
        if (l->isActiveAndEnabled()) out.push_back(l);
    return out;
}

void Light::OnEnable() {
    Lights().Add(this);
}
void Light::OnDisable() {
    Lights().Remove(this);
}

REGISTER_ENUM(LightType, "Spot", "Directional", "Point", "Area");
REGISTER_ENUM(LightShadows, "None", "Hard", "Soft");
REGISTER_ENUM(LightRenderMode, "Auto", "ForcePixel", "ForceVertex");
REGISTER_COMPONENT(Light, Behaviour) {
    type.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("bounceIntensity", &Light::bounceIntensity)
        .Field("cookie", &Light::cookie)
        .Field("cookieSize", &Light::cookieSize)
        .Field("renderMode", &Light::renderMode)
        .Field("cullingMask", &Light::cullingMask);
}

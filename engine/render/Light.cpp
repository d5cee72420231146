/*
 * Tracks lights in a registry that OnEnable and OnDisable keep up to date, and registers the
 * light's enums and fields. allLights() builds a new list on each call, leaving out registered
 * lights that are not active and enabled.
 */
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

// Names follow the order of the enumerators in Light.h.
REGISTER_ENUM(LightType, "Spot", "Directional", "Point", "Area");
REGISTER_ENUM(LightShadows, "None", "Hard", "Soft");
REGISTER_ENUM(LightRenderMode, "Auto", "ForcePixel", "ForceVertex");
REGISTER_COMPONENT(Light, Behaviour) {
    FIELDS(type, color, intensity, range, spotAngle, shadows, shadowStrength, bounceIntensity, cookie,
           cookieSize, renderMode, cullingMask);
}

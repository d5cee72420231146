/*
 * Tracks lens flares in a per-run registry: OnEnable adds a flare, OnDisable removes it, and
 * allFlares() returns the current entries. The fields of Flare and LensFlare are registered here
 * too.
 */
#include "engine/render/LensFlare.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
const RunSlot<Registry<LensFlare>> runRegistry;

Registry<LensFlare>& Flares() {
    return *runRegistry;
}
}  // namespace

std::vector<LensFlare*> LensFlare::allFlares() {
    return Flares().Items();
}
void LensFlare::OnEnable() {
    Flares().Add(this);
}
void LensFlare::OnDisable() {
    Flares().Remove(this);
}

REGISTER_CLASS(Flare, Object) {
    FIELDS(texture, size);
}
REGISTER_COMPONENT(LensFlare, Behaviour) {
    FIELDS(flare, brightness, color, fadeSpeed);
}

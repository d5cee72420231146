/*
 * Start looks up the main camera, the material and its starting tint; while the shaft is visible,
 * Update rewrites the tint from the camera distance.
 */
#include "game/player/ShaftVolume.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(ShaftVolume, Behaviour) {
    FIELDS(target, mat, mainColor, multiplier, MaxDistance, distance, eulerAngleOffset, canCompute);
}

void ShaftVolume::Start() {
    if (Camera* main = Camera::main()) target = main->transform();
    if (Renderer* r = GetComponent<Renderer>()) mat = r->material();
    if (mat) mainColor = mat->GetColor("_TintColor");
}

void ShaftVolume::Update() {
    if (!canCompute || !target || !mat) return;
    distance = Vector3::Distance(transform()->position(), target->position());
    Color tint = mainColor;
    // Only alpha is replaced, the colour coming from the tint read in Start: distance 50 with
    // multiplier 100 gives 0.5.
    tint.a = distance / multiplier;
    mat->SetColor("_TintColor", tint);
}

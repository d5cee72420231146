/*
 * Scrolls two wave layers by writing an offset and two matrices into a shared material each frame.
 * The offset is computed from the level time rather than accumulated, so uneven frames do not make
 * it drift.
 */
#include "game/framework/combat/BasicWater.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(BasicWater, Behaviour) {}

namespace {

// floor rounds down, so negative values wrap into the same range: -0.25 gives 0.75.
float Wrap01(float v) {
    return v - std::floor(v);
}

}  // namespace

void BasicWater::Update() {
    auto* renderer = GetComponent<Renderer>();
    Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    const float s = material->GetFloat("_WaveScale");
    const Vector4 v = material->GetVector("WaveSpeed");
    const float t = s * Time::timeSinceLevelLoad() / kTimeDivisor;
    const Vector4 o(Wrap01(v.x * t), Wrap01(v.y * t), Wrap01(v.z * t), Wrap01(v.w * t));
    material->SetVector("_WaveOffset", o);
    // A zero wave scale would divide by zero; the matrices then get a zero x and y scale instead.
    const float inverse = s != 0.0f ? 1.0f / s : 0.0f;
    const Vector3 scale(inverse, inverse, 1.0f);
    material->SetMatrix("_WaveMatrix", Matrix4x4::TRS(Vector3(o.x, o.y, 0.0f), Quaternion::identity, scale));
    material->SetMatrix("_WaveMatrix2", Matrix4x4::TRS(Vector3(o.z, o.w, 0.0f), Quaternion::identity,
                                                       scale * kSecondLayerScale));
}

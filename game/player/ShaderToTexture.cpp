/*
 * RunShader asks the renderer for compute-shader support and, when there is none, logs a warning
 * that names the object; otherwise it returns silently.
 */
#include "game/player/ShaderToTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SystemInfo.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(ShaderToTexture, Behaviour) {
    FIELDS(shader);
    METHODS(RunShader);
}

void ShaderToTexture::RunShader() {
    if (!SystemInfo::supportsComputeShaders()) {
        Debug::LogWarning("ShaderToTexture on '" + gameObject()->name() +
                          "': compute shaders are not supported by this renderer; nothing was run");
    }
}

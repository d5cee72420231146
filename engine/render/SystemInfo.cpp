/*
 * Answers queries about the graphics device with fixed values, except for the name, which comes
 * from OpenGL unless the platform is headless.
 */
#include "engine/render/SystemInfo.h"

#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"

bool SystemInfo::supportsImageEffects() {
    return true;
}
bool SystemInfo::supportsRenderTextures() {
    return true;
}

std::string SystemInfo::graphicsDeviceName() {
    if (Platform::isHeadless()) return "Null Device";
    // glGetString returns null on failure, for example without a current context.
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "OpenGL";
}

int SystemInfo::graphicsMemorySize() {
    return Platform::isHeadless() ? 0 : 512;
}

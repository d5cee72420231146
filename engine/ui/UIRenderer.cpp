/*
 * Wraps the start, frame calls and shutdown of ImGui's OpenGL 3 back end, tying its lifetime to
 * the object that Create returns.
 */
#include "engine/ui/UIRenderer.h"

#include "backends/imgui_impl_opengl3.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/services/Debug.h"
#include "imgui.h"

std::unique_ptr<UIRenderer> UIRenderer::Create() {
    if (Platform::isHeadless() || !Platform::glContext()) return nullptr;
    std::unique_ptr<UIRenderer> r(new UIRenderer());
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Debug::LogError("Interface: the OpenGL back end did not start; the interface is not drawn");
        return nullptr;
    }
    // Set only after a successful start, so destroying r on the failure path does not shut down a
    // back end that never started.
    r->started_ = true;
    return r;
}

UIRenderer::~UIRenderer() {
    if (started_) ImGui_ImplOpenGL3_Shutdown();
}

void UIRenderer::NewFrame() {
    ImGui_ImplOpenGL3_NewFrame();
}

void UIRenderer::Render(ImDrawData* data) {
    if (!data) return;
    glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

void UIRenderer::ReloadFonts() {
    // The old atlas texture is released before a new one takes its place.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

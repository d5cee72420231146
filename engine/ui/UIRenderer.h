#pragma once

#include <memory>

struct ImDrawData;

// Draws the interface's ImGui output into the platform's window with the
// OpenGL 3 back end. Only made when there is a window and a GL context.
class UIRenderer {
  public:
    // Null when headless or when the back end cannot start.
    static std::unique_ptr<UIRenderer> Create();
    ~UIRenderer();

    void NewFrame();
    void Render(ImDrawData* data);
    // Uploads the glyph atlas again after it was rebuilt.
    void ReloadFonts();

  private:
    UIRenderer() = default;
    bool started_ = false;
};

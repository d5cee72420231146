#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

class Engine;
struct SDL_Window;
union SDL_Event;

// The window, its GL context and the event pump. Headless engines have no
// window and make no SDL or GL calls; input then comes only from the scripted
// source, applied at the start of each frame all the same.
class Platform : public EngineModule {
  public:
    using EventListener = std::function<void(const SDL_Event&)>;

    explicit Platform(Engine& engine);
    ~Platform() override;

    // The current engine's platform, or null when no engine runs.
    static Platform* instance();
    // Null when headless (or when the window could not be made).
    static SDL_Window* sdlWindow();
    // The SDL_GLContext, null when headless.
    static void* glContext();
    // True when there is no window and no GL context to draw into.
    static bool isHeadless();
    // Called with every polled event before the platform handles it; returns an id for removal.
    static int AddEventListener(EventListener listener);
    static void RemoveEventListener(int id);
    // Size of the drawable area in pixels (the Screen size headless).
    static int drawableWidth();
    static int drawableHeight();

    // Reads the back buffer of the frame being drawn and writes it as PNG;
    // false (with a warning) headless or when the file cannot be written.
    bool WriteScreenshot(const std::string& path);
    // Asks for a screenshot of the current frame, written just before the swap.
    void RequestScreenshot(std::string path) { pendingScreenshots_.push_back(std::move(path)); }

    void FrameStart() override;
    void FrameEnd() override;
    // Draws a progress bar over the whole window and shows it at once.
    void LoadProgress(float fraction) override;

  private:
    bool OpenWindow();
    void CloseWindow();
    void PollEvents();
    void HandleEvent(const SDL_Event& event);
    void ApplyCursor();
    void UpdateDrawableSize();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    float progressShown_ = -1.0f;  // the fraction the load bar last showed
    void* context_ = nullptr;
    bool videoStarted_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int nextListenerId_ = 1;
    std::vector<std::pair<int, EventListener>> listeners_;
    std::vector<std::string> pendingScreenshots_;
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
};

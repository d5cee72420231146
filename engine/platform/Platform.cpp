/*
 * Owns the SDL window and its OpenGL context, and carries SDL events into the engine's input and
 * application state. Each frame, FrameStart opens the input feed, polls the events into it and
 * closes it, and FrameEnd writes the requested screenshots and then shows the picture. The static
 * functions find the current engine's Platform and have fallbacks for when there is none. Without
 * a window, by choice or after a failure, the frame functions still run but skip the window work,
 * and sizes come from Screen.
 */
#include "engine/platform/Platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/GL.h"
#include "engine/platform/KeyMapping.h"
#include "engine/platform/PngWriter.h"
#include "engine/services/Application.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "engine/services/TouchInput.h"

namespace {

// SDL finger ids are large numbers; the game sees 0, 1, 2, … in the order fingers land.
class FingerIds {
  public:
    // A finger already known keeps its number; a new one gets the lowest free number. If fingers 0
    // and 1 are down and 0 lifts, the next to land becomes 0 while the other stays 1.
    int Acquire(SDL_FingerID id) {
        if (auto it = ids_.find(id); it != ids_.end()) return it->second;
        int next = 0;
        while (std::any_of(ids_.begin(), ids_.end(), [&](auto& p) { return p.second == next; })) ++next;
        ids_[id] = next;
        return next;
    }
    void Release(SDL_FingerID id) { ids_.erase(id); }

  private:
    std::map<SDL_FingerID, int> ids_;
};

FingerIds& Fingers() {
    static FingerIds ids;
    return ids;
}

// SDL counts left, middle, right, but here right is 1 and middle is 2, so the numbers cannot just
// be shifted. An unknown button gives -1.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

void OpenSensors() {
    // A failure here only means no sensor readings; the window stays usable.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        // SDL sends updates only for sensors that are open. The handle need not be kept, because
        // HandleSensor finds it again from the event's id.
        if (type == SDL_SENSOR_ACCEL || type == SDL_SENSOR_GYRO) SDL_SensorOpen(i);
    }
}

void HandleSensor(const SDL_SensorEvent& e) {
    SDL_Sensor* sensor = SDL_SensorFromInstanceID(e.which);
    if (!sensor) return;
    if (SDL_SensorGetType(sensor) == SDL_SENSOR_ACCEL) {
        // SDL reports m/s² in device axes; the game expects units of g.
        Input::FeedAcceleration(Vector3(e.data[0], e.data[1], e.data[2]) / SDL_STANDARD_GRAVITY);
    } else if (SDL_SensorGetType(sensor) == SDL_SENSOR_GYRO) {
        Gyroscope& g = Input::gyro();
        g.rotationRate = Vector3(e.data[0], e.data[1], e.data[2]);
        // SDL gives one rate, in rad/s, so both fields hold the same value.
        g.rotationRateUnbiased = g.rotationRate;
    }
}

}  // namespace

Platform::Platform(Engine& engine) : engine_(engine) {
    Input::Reset();
    TouchInput::Reset();
    Cursor::Reset();
    drawableWidth_ = Screen::width();
    drawableHeight_ = Screen::height();
    // OpenWindow can fail halfway, with video started or a window but no context. CloseWindow
    // undoes whatever was made, and the run goes on as a headless one.
    if (!engine.options().headless && !OpenWindow()) CloseWindow();
}

Platform::~Platform() {
    CloseWindow();
}

bool Platform::OpenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("Platform: cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // Set before the steps that can still fail, so that CloseWindow shuts the subsystems down
    // after a failure too.
    videoStarted_ = true;
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const EngineOptions& o = engine_.options();
    int w = o.windowWidth > 0 ? o.windowWidth : 1280;
    int h = o.windowHeight > 0 ? o.windowHeight : 720;
    // With high DPI allowed, the drawable can have more pixels than the window has units. Sizes
    // for drawing therefore come from UpdateDrawableSize, not from w and h.
    window_ =
        SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::LogError(std::string("Platform: cannot open a window: ") + SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Debug::LogError(std::string("Platform: cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    OpenSensors();
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    UpdateDrawableSize();
    return true;
}

void Platform::CloseWindow() {
    // The context goes before the window it was made for. Cleared pointers and the flag make a
    // second call do nothing, as when the destructor follows a failed start.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
        videoStarted_ = false;
    }
}

Platform* Platform::instance() {
    Engine* e = Engine::current();
    return e ? e->GetModule<Platform>() : nullptr;
}

SDL_Window* Platform::sdlWindow() {
    Platform* p = instance();
    return p ? p->window_ : nullptr;
}

void* Platform::glContext() {
    Platform* p = instance();
    return p ? p->context_ : nullptr;
}

// Judged by the context and not by the option, so a run whose window failed to open counts as
// headless as well.
bool Platform::isHeadless() {
    return glContext() == nullptr;
}

int Platform::AddEventListener(EventListener listener) {
    Platform* p = instance();
    // 0 means that nothing was registered.
    if (!p || !listener) return 0;
    int id = p->nextListenerId_++;
    p->listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Platform::RemoveEventListener(int id) {
    Platform* p = instance();
    if (!p) return;
    auto& l = p->listeners_;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

int Platform::drawableWidth() {
    Platform* p = instance();
    return p && p->window_ ? p->drawableWidth_ : Screen::width();
}

int Platform::drawableHeight() {
    Platform* p = instance();
    return p && p->window_ ? p->drawableHeight_ : Screen::height();
}

// A minimised window may report no size. The last good one is then kept, so that nothing is sized
// to zero pixels.
void Platform::UpdateDrawableSize() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised
    drawableWidth_ = w;
    drawableHeight_ = h;
    Screen::SetSize(w, h);
}

void Platform::FrameStart() {
    // BeginFrame and EndFeed enclose the polling, so that all events of this frame belong to one
    // input frame. They also run without a window.
    Input::BeginFrame();
    if (window_) PollEvents();
    Input::EndFeed(Time::unscaledDeltaTime());
    TouchInput::NewFrame();
    if (window_) ApplyCursor();
}

void Platform::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Copied first: a listener may add or remove listeners.
        auto listeners = listeners_;
        // Listeners see the event before the engine acts on it. One that is removed by another
        // during this event still receives it, because it is in the copy.
        for (auto& [id, listener] : listeners) listener(event);
        HandleEvent(event);
    }
}

void Platform::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetFocused(true);
                    engine_.SetApplicationFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The key-up of a key let go while another window has the focus does not
                    // arrive here, so held keys would otherwise stay down.
                    Input::ReleaseAll();
                    Application::SetFocused(false);
                    engine_.SetApplicationFocused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    engine_.SetApplicationPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    engine_.SetApplicationPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateDrawableSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat is dropped, so holding a key feeds a single press.
            if (!e.key.repeat) Input::FeedKey(KeyCodeFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            break;
        case SDL_MOUSEMOTION: {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(window_, &ww, &wh);
            // Mouse events are in window units with y down, the game uses drawable pixels with y
            // up. With a 1280 x 720 window and a 2560 x 1440 drawable, (100, 0) becomes (200,
            // 1440). The lower limit of 1 avoids a division by zero.
            float sx = static_cast<float>(drawableWidth_) / std::max(ww, 1);
            float sy = static_cast<float>(drawableHeight_) / std::max(wh, 1);
            Input::FeedMousePosition({e.motion.x * sx, drawableHeight_ - e.motion.y * sy});
            Input::FeedMouseDelta({e.motion.xrel * sx, -e.motion.yrel * sy});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Input::FeedMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::FeedScroll({e.wheel.x * flip, e.wheel.y * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions run from 0 to 1 with y down: y = 0.25 on a height of 720 becomes
            // 540.
            Vector2 pos(e.tfinger.x * drawableWidth_, (1.0f - e.tfinger.y) * drawableHeight_);
            int id = Fingers().Acquire(e.tfinger.fingerId);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Released only after its number was read, so that the Ended touch carries the same id
            // as the touch's earlier phases.
            if (e.type == SDL_FINGERUP) Fingers().Release(e.tfinger.fingerId);
            // SDL may not list a touch device until it is first used, so the count taken at start
            // can be 0 on a touch screen.
            Input::SetTouchSupported(true);
            Input::FeedTouch(id, phase, pos);
            break;
        }
        case SDL_SENSORUPDATE:
            HandleSensor(e.sensor);
            break;
        default:
            break;
    }
}

void Platform::ApplyCursor() {
    bool locked = Cursor::lockState() == CursorLockMode::Locked;
    if (locked != cursorLocked_) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_, Cursor::lockState() == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
        cursorLocked_ = locked;
    }
    // A locked cursor is hidden whatever the game asked for; its own setting shows again once the
    // lock ends.
    bool visible = Cursor::visible() && !locked;
    if (visible != cursorVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorVisible_ = visible;
    }
}

void Platform::FrameEnd() {
    const EngineOptions& o = engine_.options();
    if (!o.screenshotPath.empty() && Time::frameCount() == o.screenshotFrame)
        pendingScreenshots_.push_back(o.screenshotPath);
    std::vector<std::string> shots;
    // Taking the whole queue empties it even without a window, so requests are dealt with once and
    // do not pile up in a headless run.
    shots.swap(pendingScreenshots_);
    if (!window_) {
        if (!shots.empty()) Debug::LogWarning("Platform: no window to take a screenshot of (headless run)");
        return;
    }
    // Before the swap, because the picture is read from the back buffer, whose content is
    // undefined afterwards.
    for (const std::string& path : shots) WriteScreenshot(path);
    SDL_GL_SwapWindow(window_);
}

void Platform::LoadProgress(float fraction) {
    // A bar of the whole load, redrawn each hundredth so that drawing does not slow the load.
    constexpr float kRedrawStep = 0.01f;
    if (!window_ || !context_) return;
    if (fraction < progressShown_) progressShown_ = -1.0f;  // a new load began
    // With 0.50 shown, 0.505 is skipped and 0.52 is drawn. A full load is drawn whatever the
    // distance, and after the reset to -1 even 0 passes.
    if (fraction < progressShown_ + kRedrawStep && fraction < 1.0f) return;
    progressShown_ = fraction;
    SDL_PumpEvents();  // keeps the window answering while the load runs
    const int w = drawableWidth(), h = drawableHeight();
    // At 1280 x 720 the bar is 960 wide and 18 high, with its corner at (160, 351).
    const int barX = w / 8, barW = w * 3 / 4, barH = std::max(h / 40, 4), barY = h / 2 - barH / 2;
    // glClear obeys the scissor box, so it is switched off for the background and then used to
    // paint the bar as two clears, with no shader or vertex data needed this early.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0.08f, 0.08f, 0.10f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(barX, barY, barW, barH);
    glClearColor(0.25f, 0.25f, 0.28f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Half a load fills 480 of 960 pixels. The clamp keeps the fill inside the bar.
    glScissor(barX, barY, static_cast<int>(static_cast<float>(barW) * std::clamp(fraction, 0.0f, 1.0f)),
              barH);
    glClearColor(0.85f, 0.55f, 0.15f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Left on, the box would confine later clears to the bar.
    glDisable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(window_);
}

bool Platform::WriteScreenshot(const std::string& path) {
    if (!window_ || !context_) {
        Debug::LogWarning("Platform: no window to take a screenshot of: " + path);
        return false;
    }
    int w = drawableWidth_, h = drawableHeight_;
    // The cast comes first so that the product is computed in size_t and not in int. 1280 x 720
    // takes 3,686,400 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, which the buffer's size relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Alpha is every fourth byte, starting at index 3; 255 makes the picture opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no meaningful alpha
    return WritePng(path, w, h, 4, pixels.data(), true);
}
REGISTER_ENGINE_MODULE(Platform, 10);

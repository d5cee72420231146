/*
 * Keeps named buttons and axes that are fed by on-screen widgets and, while the desktop mapping is
 * on, by keys and engine axes. Widget calls merely queue events and pending values; NewFrame turns
 * them into the state that the getters report, so a button reads the same throughout a frame.
 * Desktop keys are sampled in NewFrame too, whereas a desktop axis is read from Input at the
 * moment of the query. Everything lives in one shared TouchState without locking, so calls must
 * not overlap between threads.
 */
#include "engine/services/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/services/Input.h"

namespace {

struct VirtualButton {
    std::vector<KeyCode> keys;
    std::vector<bool> events;  // widget presses (true) and releases (false) since the last frame
    // Outcome of the latest widget event. It carries over frames, since a widget reports changes
    // and not a continuing hold.
    bool widgetHeld = false;
    bool held = false;
    bool down = false;
    bool up = false;
};

struct VirtualAxis {
    // Empty means that the axis has no desktop source.
    std::string engineAxis;
    float value = 0.0f;
    float pending = 0.0f;
    bool hasPending = false;
};

struct TouchState {
    // The transparent comparison lets a string_view be looked up without building a std::string.
    std::map<std::string, VirtualButton, std::less<>> buttons;
    std::map<std::string, VirtualAxis, std::less<>> axes;
    bool desktop = true;
};

using K = KeyCode;

// The player's keys follow the controls list of the in-game help text; actions the list leaves out keep
// keys that clash with none of its keys.
void DefaultMapping(TouchState& s) {
    auto button = [&](const char* name, std::vector<KeyCode> keys) {
        s.buttons[name].keys = std::move(keys);
    };
    button("Forward", {K::W, K::UpArrow});
    button("Back", {K::S, K::DownArrow});
    button("Left", {K::A, K::LeftArrow});
    button("Right", {K::D, K::RightArrow});
    button("Fire", {K::Mouse0});
    button("Zoom", {K::Mouse1});
    button("Fire2", {K::G});
    button("Reload", {K::R});
    button("Fire Mode", {K::B});
    button("Jump", {K::Space});
    button("Crouch", {K::LeftControl});
    button("Prone", {K::X});
    button("Sprint", {K::LeftShift});
    button("Lean Left", {K::Q});
    button("Lean Right", {K::E});
    button("Use", {K::F});
    button("Toggle Camera", {K::Mouse2, K::C});
    button("Toggle Deadzone Aiming", {K::Z, K::Y});
    button("Melee Attack", {K::V});
    button("Toggle Flashlight", {K::L});
    button("Holster Weapon", {K::H});
    button("Drop Weapon", {K::Backspace, K::K});
    button("Bullet Time", {K::T});
    button("Help", {K::F1});
    button("Main Menu", {K::Escape, K::F2});
    button("Pause", {K::Tab, K::P});
    button("Select Next Weapon", {K::RightBracket});
    button("Select Previous Weapon", {K::LeftBracket});
    button("Select Next Grenade", {K::Backslash, K::Quote});
    // Relies on the digit keys having consecutive codes: i = 3 binds "Select Weapon 3" to Alpha0 +
    // 3.
    for (int i = 0; i < 10; ++i)
        button(("Select Weapon " + std::to_string(i)).c_str(),
               {static_cast<KeyCode>(static_cast<int>(K::Alpha0) + i)});
    // Several names may share a key: W holds "Forward", "Accel" and "AirAccel" at once, and the
    // reader picks the name that suits its mode.
    button("Accel", {K::W, K::UpArrow});
    button("Brake", {K::S, K::DownArrow});
    button("HandBrake", {K::Space});
    button("Boost", {K::B});
    button("ReloadCar", {K::E});
    button("VCXShiftUp", {K::Period});
    button("VCXShiftDown", {K::Comma});
    button("AirAccel", {K::W});
    button("AirBrake", {K::S});
    button("AirLeft", {K::A});
    button("AirRight", {K::D});
    button("BulletTime", {K::Q});
    button("SpotLight", {K::E});
    button("ChangeMainCharacter", {K::C});
    button("MissionStartingButton", {K::M});
    button("ReloadScene", {K::R});
    button("ContinueToGame", {K::Return});
    button("PlayTheGameButton", {K::Return});
    button("BackToMenu", {K::Backspace});

    auto axis = [&](const char* name, const char* engineAxis) { s.axes[name].engineAxis = engineAxis; };
    axis("Horizontal", "Horizontal");
    axis("Vertical", "Vertical");
    axis("Mouse X", "Mouse X");
    axis("Mouse Y", "Mouse Y");
    // The on-screen sticks have no desktop source: keys already feed the direction
    // buttons and the mouse the look axes, and readers add stick and button together.
    for (const char* name : {"Joystick Move X", "Joystick Move Y", "Joystick Look X", "Joystick Look Y"})
        axis(name, "");
    axis("Mouse Scroll Wheel", "Mouse ScrollWheel");
    axis("Mouse ScrollWheel", "Mouse ScrollWheel");
    // Registered without a source, these names exist but read 0 until a widget moves them.
    for (const char* name : {"Xbox R Trigger", "Xbox L Trigger", "Xbox Dpad X", "Xbox Dpad Y"})
        axis(name, "");
}

// Built with the default mapping on the first call, so it is ready even for a caller that runs
// during static initialisation.
TouchState& S() {
    static TouchState state = [] {
        TouchState s;
        DefaultMapping(s);
        return s;
    }();
    return state;
}

// Uses find and not operator[], so asking about an unknown name does not create it and
// ButtonExists stays truthful.
const VirtualButton* FindButton(std::string_view name) {
    auto& b = S().buttons;
    auto it = b.find(name);
    return it == b.end() ? nullptr : &it->second;
}

// Works out one button's state for the new frame. For a tap queued as press, release on an idle
// button, widgetHeld ends false but sawPress is true, so held is false while down and up are both
// true.
void Settle(VirtualButton& b, bool desktop) {
    bool sawPress = false;
    // Replayed in order: the last event decides whether the widget holds the button, and a press
    // anywhere in the queue is remembered.
    for (bool press : b.events) {
        b.widgetHeld = press;
        sawPress = sawPress || press;
    }
    b.events.clear();
    bool keyHeld = false;
    if (desktop)
        for (KeyCode k : b.keys) {
            keyHeld = keyHeld || Input::GetKey(k);
            // Catches a key that went down and came up again between two frames, which GetKey
            // alone would miss.
            sawPress = sawPress || Input::GetKeyDown(k);
        }
    // Must be read before held is overwritten, as both edges compare the old state with the new
    // one. With W already holding "Forward", pressing UpArrow gives no second down edge.
    bool wasHeld = b.held;
    b.held = b.widgetHeld || keyHeld;
    // A press and release inside one frame still shows both edges.
    b.down = !wasHeld && (b.held || sawPress);
    b.up = !b.held && (wasHeld || sawPress);
}

// A non-zero widget value is returned as it is, for raw and smoothed reads alike. At zero the
// widget counts as let go and the desktop source, if there is one, takes over.
float AxisValue(std::string_view name, bool raw) {
    auto& a = S().axes;
    auto it = a.find(name);
    if (it == a.end()) return 0.0f;
    if (it->second.value != 0.0f) return it->second.value;
    if (!S().desktop || it->second.engineAxis.empty()) return 0.0f;
    const std::string& source = it->second.engineAxis;
    return raw ? Input::GetAxisRaw(source) : Input::GetAxis(source);
}

}  // namespace

bool TouchInput::GetButton(std::string_view name) {
    const VirtualButton* b = FindButton(name);
    return b && b->held;
}

bool TouchInput::GetButtonDown(std::string_view name) {
    const VirtualButton* b = FindButton(name);
    return b && b->down;
}

bool TouchInput::GetButtonUp(std::string_view name) {
    const VirtualButton* b = FindButton(name);
    return b && b->up;
}

float TouchInput::GetAxis(std::string_view name) {
    return AxisValue(name, false);
}
float TouchInput::GetAxisRaw(std::string_view name) {
    return AxisValue(name, true);
}
bool TouchInput::ButtonExists(std::string_view name) {
    return FindButton(name) != nullptr;
}
bool TouchInput::AxisExists(std::string_view name) {
    return S().axes.find(name) != S().axes.end();
}

// Creates the entry if it is new; an existing button keeps its keys and state.
void TouchInput::RegisterButton(std::string_view name) {
    S().buttons[std::string(name)];
}
void TouchInput::RegisterAxis(std::string_view name) {
    S().axes[std::string(name)];
}

void TouchInput::SetButtonDown(std::string_view name) {
    S().buttons[std::string(name)].events.push_back(true);
}
void TouchInput::SetButtonUp(std::string_view name) {
    S().buttons[std::string(name)].events.push_back(false);
}

void TouchInput::SetAxis(std::string_view name, float value) {
    VirtualAxis& a = S().axes[std::string(name)];
    // NaN would pass through clamp unchanged, so non-finite input becomes 0 first; infinity
    // therefore gives 0, not 1. A value of -2 becomes -1. If several calls fall in one frame, the
    // last one counts.
    a.pending = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    a.hasPending = true;
}

void TouchInput::SetAxisZero(std::string_view name) {
    SetAxis(name, 0.0f);
}

// Replaces the whole key list, and an empty list cuts the button off from the desktop. The change
// shows at the next NewFrame.
void TouchInput::RegisterButtonKeys(std::string_view name, std::vector<KeyCode> keys) {
    S().buttons[std::string(name)].keys = std::move(keys);
}

void TouchInput::RegisterAxisSource(std::string_view name, std::string_view engineAxis) {
    S().axes[std::string(name)].engineAxis = std::string(engineAxis);
}

// Axis reads follow the switch at once, buttons at the next NewFrame. A button held by a key alone
// then gets an up edge.
void TouchInput::SetDesktopMappingEnabled(bool enabled) {
    S().desktop = enabled;
}
bool TouchInput::desktopMappingEnabled() {
    return S().desktop;
}

void TouchInput::NewFrame() {
    TouchState& s = S();
    for (auto& [name, b] : s.buttons) Settle(b, s.desktop);
    for (auto& [name, a] : s.axes)
        if (a.hasPending) {
            // The value stays in place on later frames until another SetAxis call replaces it.
            a.value = a.pending;
            a.hasPending = false;
        }
}

void TouchInput::Reset() {
    // The fresh state has no names at all, so the mapping must be filled in afterwards. Names and
    // bindings added at run time are lost, and the desktop mapping is on again.
    S() = TouchState{};
    DefaultMapping(S());
}

/*
 * Turns fed device events into the key, mouse, touch and axis state that the query calls read. A
 * frame runs BeginFrame, then the Feed calls, then EndFeed, which plays queued scripted steps
 * before it smooths the axes. Edges, wheel and mouse motion last until the next BeginFrame, while
 * held keys and the pointer position persist. All of it lives in one state object reached through
 * S(), without locking, so calls must not overlap between threads.
 */
#include "engine/services/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "engine/services/Debug.h"

namespace {

// Callers check a button against this before MouseKey, so valid buttons are 0 to 6.
constexpr int kMouseButtons = 7;

// `raw` is the target read from the devices in the last EndFeed; `value` follows it at the axis's
// own speed.
struct AxisState {
    float value = 0.0f;
    float raw = 0.0f;
};

struct InputState {
    std::array<bool, kKeyCodeCount> held{};
    std::array<bool, kKeyCodeCount> down{};
    std::array<bool, kKeyCodeCount> up{};
    bool anyDown = false;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scroll;
    bool mousePresent = true;
    std::vector<Touch> touches;
    bool touchSupported = false;
    bool multiTouch = true;
    Vector3 acceleration;
    Gyroscope gyro;
    std::string text;
    std::vector<InputAxis> axes;
    // Runs parallel to `axes`: entry i belongs to axis i, so whatever adds, removes or replaces
    // axes must change both.
    std::vector<AxisState> axisStates;
    // Overrides that Strongest looks up before the axis table. The transparent comparator lets a
    // string_view be searched without building a string.
    std::map<std::string, float, std::less<>> scriptedAxes;
    // Steps waiting for the next EndFeed, run in the order they were queued.
    std::vector<std::function<void()>> script;
    std::set<std::string, std::less<>> warned;
};

// With a sensitivity of 3 a key axis needs a third of a second to reach full. The 1000 of the
// button axes gets there within any frame of 1 ms or more.
std::vector<InputAxis> DefaultAxes() {
    auto keys = [](const char* name, const char* neg, const char* pos, const char* altNeg, const char* altPos,
                   float gravity, float sensitivity, bool snap) {
        return InputAxis{.name = name,
                         .negativeButton = neg,
                         .positiveButton = pos,
                         .altNegativeButton = altNeg,
                         .altPositiveButton = altPos,
                         .gravity = gravity,
                         .sensitivity = sensitivity,
                         .snap = snap};
    };
    // The dead zone is 0 here so that the smallest motion still counts.
    auto mouse = [&keys](const char* name, int axis) {
        InputAxis a = keys(name, "", "", "", "", 0.0f, 0.1f, false);
        a.dead = 0.0f;
        a.type = AxisType::MouseMovement;
        a.axis = axis;
        return a;
    };
    return {
        keys("Horizontal", "left", "right", "a", "d", 3.0f, 3.0f, true),
        keys("Vertical", "down", "up", "s", "w", 3.0f, 3.0f, true),
        keys("Fire1", "", "left ctrl", "", "mouse 0", 1000.0f, 1000.0f, false),
        keys("Fire2", "", "left alt", "", "mouse 1", 1000.0f, 1000.0f, false),
        keys("Fire3", "", "left shift", "", "mouse 2", 1000.0f, 1000.0f, false),
        keys("Jump", "", "space", "", "", 1000.0f, 1000.0f, false),
        mouse("Mouse X", 0),
        mouse("Mouse Y", 1),
        mouse("Mouse ScrollWheel", 2),
        keys("Submit", "", "return", "", "enter", 1000.0f, 1000.0f, false),
        keys("Cancel", "", "escape", "", "", 1000.0f, 1000.0f, false),
    };
}

// Built on first use, with the default axes already in place.
InputState& S() {
    static InputState state = [] {
        InputState s;
        s.axes = DefaultAxes();
        s.axisStates.resize(s.axes.size());
        return s;
    }();
    return state;
}

// Returns -1 for codes of 0 or below and for those past the tables, so callers can refuse them
// before indexing.
int Index(KeyCode key) {
    int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount ? i : -1;
}

bool Held(KeyCode key) {
    int i = Index(key);
    return i >= 0 && S().held[i];
}

bool Down(KeyCode key) {
    int i = Index(key);
    return i >= 0 && S().down[i];
}

bool Up(KeyCode key) {
    int i = Index(key);
    return i >= 0 && S().up[i];
}

// Relies on the mouse key codes being consecutive from Mouse0.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// The message text itself is the key, so each different text is logged once until Reset empties
// the set.
void WarnOnce(const std::string& what) {
    if (S().warned.insert(what).second) Debug::LogWarning(what);
}

// An empty name gives None without a warning.
KeyCode NamedKey(std::string_view name) {
    if (name.empty()) return KeyCode::None;
    KeyCode key = KeyCodeFromName(name);
    if (key == KeyCode::None) WarnOnce("Input: unknown key name '" + std::string(name) + "'");
    return key;
}

bool ButtonHeld(const std::string& name) {
    return !name.empty() && Held(KeyCodeFromName(name));
}

// Both keys of one direction count once, and opposite directions cancel: "left" with "d" gives 0.
float KeyRaw(const InputAxis& a) {
    float v = 0.0f;
    if (ButtonHeld(a.positiveButton) || ButtonHeld(a.altPositiveButton)) v += 1.0f;
    if (ButtonHeld(a.negativeButton) || ButtonHeld(a.altNegativeButton)) v -= 1.0f;
    return v;
}

float MouseRaw(const InputAxis& a) {
    const InputState& s = S();
    float v = a.axis == 0 ? s.mouseDelta.x : (a.axis == 1 ? s.mouseDelta.y : s.scroll.y);
    return v * a.sensitivity;
}

float RawOf(const InputAxis& a) {
    float v = 0.0f;
    if (a.type == AxisType::KeyOrMouseButton)
        v = KeyRaw(a);
    else if (a.type == AxisType::MouseMovement)
        v = MouseRaw(a);
    // The dead zone is compared after sensitivity has been applied, so for a mouse axis it is not
    // in pixels.
    if (std::fabs(v) < a.dead) v = 0.0f;
    return a.invert ? -v : v;
}

// Lands exactly on the target instead of passing it: from 0.9 towards 1 with a step of 0.3 gives
// 1.
float Towards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Moves a key axis by a limited step per frame. With a sensitivity of 3 and frames of 0.1 s, a
// held key gives 0.3, 0.6, 0.9 and then 1; after release, gravity sets the pace back to 0.
void SmoothAxis(const InputAxis& a, AxisState& st, float dt) {
    st.raw = RawOf(a);
    if (a.type != AxisType::KeyOrMouseButton) {
        st.value = st.raw;
        return;
    }
    if (st.raw != 0.0f) {
        // On a reversal, snapping drops the old value before the step: 0.8 with the opposite key
        // held becomes -0.3 in a 0.1 s frame at sensitivity 3, where it would otherwise be 0.5.
        if (a.snap && st.value != 0.0f && (st.value > 0.0f) != (st.raw > 0.0f)) st.value = 0.0f;
        st.value = Towards(st.value, st.raw, a.sensitivity * dt);
    } else {
        st.value = Towards(st.value, 0.0f, a.gravity * dt);
    }
}

// Runs at the start of a frame, so a lifted finger stays listed as Ended or Canceled until then.
// The others read Stationary unless a new event moves them.
void SettleTouches() {
    auto& t = S().touches;
    t.erase(std::remove_if(t.begin(), t.end(),
                           [](const Touch& x) {
                               return x.phase == TouchPhase::Ended || x.phase == TouchPhase::Canceled;
                           }),
            t.end());
    for (Touch& x : t) {
        x.phase = TouchPhase::Stationary;
        x.deltaPosition = Vector2::zero;
    }
}

// Finds the axis definitions of `name`; warns once when there are none.
template <class F>
bool ForAxis(std::string_view name, F&& f) {
    InputState& s = S();
    bool found = false;
    for (size_t i = 0; i < s.axes.size(); ++i)
        if (s.axes[i].name == name) {
            found = true;
            f(s.axes[i], s.axisStates[i]);
        }
    if (!found) WarnOnce("Input axis '" + std::string(name) + "' is not set up");
    return found;
}

// Picks the value furthest from 0 and keeps its sign: 0.4 and -0.9 give -0.9. On a tie the earlier
// definition stays. A scripted value skips the table, so its axis need not exist.
float Strongest(std::string_view name, bool raw) {
    auto& scripted = S().scriptedAxes;
    if (auto it = scripted.find(name); it != scripted.end()) return it->second;
    float best = 0.0f;
    ForAxis(name, [&](const InputAxis&, const AxisState& st) {
        float v = raw ? st.raw : st.value;
        if (std::fabs(v) > std::fabs(best)) best = v;
    });
    return best;
}

// Only the positive buttons count: holding "left" moves the "Horizontal" axis but does not make it
// a pressed button. Scripted axis values play no part here.
template <class Test>
bool AnyPositive(std::string_view name, Test test) {
    bool hit = false;
    ForAxis(name, [&](const InputAxis& a, const AxisState&) {
        // Returning here still counts the axis as found, so asking for a mouse axis as a button
        // gives false without a warning.
        if (a.type != AxisType::KeyOrMouseButton) return;
        for (const std::string* b : {&a.positiveButton, &a.altPositiveButton})
            if (!b->empty() && test(KeyCodeFromName(*b))) hit = true;
    });
    return hit;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Down(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Up(key);
}
bool Input::GetKey(std::string_view name) {
    return Held(NamedKey(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return Down(NamedKey(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return Up(NamedKey(name));
}

bool Input::GetButton(std::string_view name) {
    return AnyPositive(name, Held);
}
bool Input::GetButtonDown(std::string_view name) {
    return AnyPositive(name, Down);
}
bool Input::GetButtonUp(std::string_view name) {
    return AnyPositive(name, Up);
}
float Input::GetAxis(std::string_view name) {
    return Strongest(name, false);
}
float Input::GetAxisRaw(std::string_view name) {
    return Strongest(name, true);
}

// Looks at the table only: it logs nothing and does not see scripted overrides.
bool Input::HasAxis(std::string_view name) {
    for (const InputAxis& a : S().axes)
        if (a.name == name) return true;
    return false;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && Held(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && Down(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && Up(MouseKey(button));
}

Vector3 Input::mousePosition() {
    return {S().mousePosition.x, S().mousePosition.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return S().scroll;
}
bool Input::mousePresent() {
    return S().mousePresent;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogWarning("Input.GetTouch: index " + std::to_string(index) + " out of range (" +
                          std::to_string(t.size()) + " touches)");
        return Touch{};
    }
    return t[index];
}

// Refers to the live list, which BeginFrame and FeedTouch change; copy it to keep it across
// frames.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}
bool Input::touchSupported() {
    return S().touchSupported;
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}
Vector3 Input::acceleration() {
    return S().acceleration;
}
Gyroscope& Input::gyro() {
    return S().gyro;
}

// Mouse buttons share the held table, so they count as well.
bool Input::anyKey() {
    const auto& h = S().held;
    return std::any_of(h.begin(), h.end(), [](bool b) { return b; });
}

bool Input::anyKeyDown() {
    return S().anyDown;
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::AddAxis(InputAxis axis) {
    S().axes.push_back(std::move(axis));
    S().axisStates.emplace_back();
}

// Removes every definition of that name. Going backwards keeps an erase from shifting entries that
// are still to be visited.
void Input::RemoveAxis(std::string_view name) {
    InputState& s = S();
    for (size_t i = s.axes.size(); i-- > 0;)
        if (s.axes[i].name == name) {
            s.axes.erase(s.axes.begin() + static_cast<std::ptrdiff_t>(i));
            s.axisStates.erase(s.axisStates.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

std::vector<InputAxis> Input::axes() {
    return S().axes;
}

// Smoothed values fall to 0 with the new table, while scripted overrides stay in force.
void Input::ResetAxes() {
    S().axes = DefaultAxes();
    S().axisStates.assign(S().axes.size(), AxisState{});
}

// Must come before the frame's Feed calls, since it would wipe the edges and deltas they record.
void Input::BeginFrame() {
    InputState& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.anyDown = false;
    s.mouseDelta = Vector2::zero;
    s.scroll = Vector2::zero;
    s.text.clear();
    SettleTouches();
}

void Input::EndFeed(float deltaTime) {
    InputState& s = S();
    std::vector<std::function<void()>> script;
    // The queue is emptied before it runs, so a step that queues another one neither disturbs this
    // loop nor runs it in the same frame.
    script.swap(s.script);
    // Steps run ahead of the smoothing so that a scripted key already moves its axis in this
    // frame.
    for (auto& step : script) step();
    // Written as a negation so that NaN is caught along with negative times. A time of 0 allows no
    // gradual movement.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) deltaTime = 0.0f;
    for (size_t i = 0; i < s.axes.size(); ++i) SmoothAxis(s.axes[i], s.axisStates[i], deltaTime);
}

// Records an edge only when the held state changes. A press and release within one frame leave the
// key up but set both edges, so a quick tap is not lost.
void Input::FeedKey(KeyCode key, bool isDown) {
    int i = Index(key);
    if (i < 0) return;
    InputState& s = S();
    if (isDown == s.held[i]) return;  // key repeat, or a release we never saw pressed
    s.held[i] = isDown;
    if (isDown) {
        s.down[i] = true;
        s.anyDown = true;
    } else {
        s.up[i] = true;
    }
}

void Input::FeedMouseButton(int button, bool isDown) {
    if (button >= 0 && button < kMouseButtons) FeedKey(MouseKey(button), isDown);
}

void Input::FeedMousePosition(const Vector2& position) {
    S().mousePosition = position;
}
void Input::FeedMouseDelta(const Vector2& delta) {
    // Adds up, because several motion events can arrive in one frame.
    S().mouseDelta += delta;
}
void Input::FeedScroll(const Vector2& delta) {
    S().scroll += delta;
}
void Input::FeedText(std::string_view text) {
    S().text += text;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    auto& t = S().touches;
    auto it = std::find_if(t.begin(), t.end(), [&](const Touch& x) { return x.fingerId == fingerId; });
    if (it == t.end()) {
        // With multi-touch off, a second finger is ignored while the list holds any touch, even
        // one that ended in this frame.
        if (!S().multiTouch && !t.empty()) return;
        Touch touch;
        touch.fingerId = fingerId;
        touch.position = position;
        // A finger first heard of as Stationary is new to the list, so it starts as Began.
        touch.phase = phase == TouchPhase::Stationary ? TouchPhase::Began : phase;
        t.push_back(touch);
        return;
    }
    // Must use the old position before the next line replaces it. Moves within a frame add up: x
    // going 10, 14, 20 gives 4 + 6 = 10.
    it->deltaPosition += position - it->position;
    it->position = position;
    if (phase == TouchPhase::Began || phase == TouchPhase::Stationary) return;
    // A finger that went down this frame keeps Began until the next one unless it already lifted.
    if (phase == TouchPhase::Moved && it->phase == TouchPhase::Began) return;
    it->phase = phase;
}

void Input::FeedAcceleration(const Vector3& acceleration) {
    S().acceleration = acceleration;
}
void Input::SetTouchSupported(bool supported) {
    S().touchSupported = supported;
}
void Input::SetMousePresent(bool present) {
    S().mousePresent = present;
}

// Goes through FeedKey so that each held key also gets its up edge. Canceled touches stay listed
// until the next BeginFrame removes them.
void Input::ReleaseAll() {
    InputState& s = S();
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (s.held[i]) FeedKey(static_cast<KeyCode>(i), false);
    for (Touch& t : s.touches) t.phase = TouchPhase::Canceled;
}

// Captures by value because the step runs later, in EndFeed, when the arguments are gone.
void Input::SetScriptedKey(KeyCode key, bool isDown) {
    S().script.push_back([key, isDown] { FeedKey(key, isDown); });
}

void Input::SetScriptedMouseButton(int button, bool isDown) {
    S().script.push_back([button, isDown] { FeedMouseButton(button, isDown); });
}

void Input::SetScriptedMousePosition(const Vector2& position) {
    S().script.push_back([position] {
        // The delta has to be taken before the position is overwritten, or it would be 0. It is
        // worked out when the step runs, against the pointer position of that moment.
        FeedMouseDelta(position - S().mousePosition);
        FeedMousePosition(position);
    });
}

void Input::SetScriptedMouseDelta(const Vector2& delta) {
    S().script.push_back([delta] { FeedMouseDelta(delta); });
}

void Input::SetScriptedScroll(float delta) {
    S().script.push_back([delta] { FeedScroll({0.0f, delta}); });
}

void Input::SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position) {
    S().script.push_back([=] { FeedTouch(fingerId, phase, position); });
}

void Input::SetScriptedAcceleration(const Vector3& acceleration) {
    S().script.push_back([acceleration] { FeedAcceleration(acceleration); });
}

// Written straight into the overrides rather than queued, so it holds at once. NaN and infinities
// are stored as 0.
void Input::SetScriptedAxis(std::string_view name, float value) {
    S().scriptedAxes[std::string(name)] = std::isfinite(value) ? value : 0.0f;
}

void Input::ClearScriptedAxis(std::string_view name) {
    auto& m = S().scriptedAxes;
    if (auto it = m.find(name); it != m.end()) m.erase(it);
}

// Also drops queued steps, overrides and the record of warnings, which can then be logged again. A
// blank state has no axes, so the defaults and their states are put back.
void Input::Reset() {
    InputState& s = S();
    s = InputState{};
    s.axes = DefaultAxes();
    s.axisStates.resize(s.axes.size());
}

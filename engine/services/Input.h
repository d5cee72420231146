#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/services/KeyCode.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

enum class AxisType { KeyOrMouseButton, MouseMovement, JoystickAxis };

// One definition of a named axis. Several definitions may share a name (the
// keyboard and a joystick both feed "Horizontal"): the one with the largest
// magnitude wins. Button names are key names ("left shift", "mouse 0").
struct InputAxis {
    std::string name;
    std::string negativeButton;
    std::string positiveButton;
    std::string altNegativeButton;
    std::string altPositiveButton;
    float gravity = 3.0f;      // units per second back to 0 when nothing is held
    float dead = 0.001f;       // raw magnitudes below this read as 0
    float sensitivity = 3.0f;  // units per second towards the target (a scale for mouse axes)
    bool snap = true;          // jump to 0 when the opposite direction is pressed
    bool invert = false;
    AxisType type = AxisType::KeyOrMouseButton;
    int axis = 0;  // mouse: 0 = x, 1 = y, 2 = wheel; joystick: axis index
};

// Rotation sensors of a phone; zero on a desktop without them.
struct Gyroscope {
    bool enabled = false;
    Vector3 rotationRate;          // radians per second
    Vector3 rotationRateUnbiased;  // with the drift taken out
    Vector3 gravity;
    Vector3 userAcceleration;
    Quaternion attitude;
    float updateInterval = 0.0f;
};

// Keyboard, mouse, touch and motion state of the current frame. The platform
// feeds events in; Down and Up edges hold for exactly the frame after the
// change. Tests use the scripted calls, which take effect at the next frame start.
class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By key name ("space", "left shift"); unknown names log a warning once.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Axis buttons by axis name ("Jump", "Fire1"); an unknown name warns once.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool HasAxis(std::string_view name);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // A copy of touch `index`; a default touch (with a warning) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static Vector3 acceleration();
    static Gyroscope& gyro();
    static bool anyKey();
    static bool anyKeyDown();
    static const std::string& inputString();

    // Axis table. The defaults hold the usual names (see Input.cpp).
    static void AddAxis(InputAxis axis);
    static void RemoveAxis(std::string_view name);
    static std::vector<InputAxis> axes();
    static void ResetAxes();

    // ---- feeding (the platform layer) ----
    // Starts a frame: clears last frame's edges, wheel and mouse delta.
    static void BeginFrame();
    // Applies pending scripted input, settles touches and smooths the axes.
    static void EndFeed(float deltaTime);
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseButton(int button, bool down);
    // Position in pixels with a bottom-left origin.
    static void FeedMousePosition(const Vector2& position);
    static void FeedMouseDelta(const Vector2& delta);
    static void FeedScroll(const Vector2& delta);
    static void FeedText(std::string_view text);
    static void FeedTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void FeedAcceleration(const Vector3& acceleration);
    static void SetTouchSupported(bool supported);
    static void SetMousePresent(bool present);
    // Lets go of everything held (focus lost).
    static void ReleaseAll();

    // ---- scripted source for tests and demos: applied at the next frame start ----
    static void SetScriptedKey(KeyCode key, bool down);
    static void SetScriptedMouseButton(int button, bool down);
    static void SetScriptedMousePosition(const Vector2& position);
    static void SetScriptedMouseDelta(const Vector2& delta);
    static void SetScriptedScroll(float delta);
    // One touch event for finger `fingerId`; a finger not reported again reads Stationary.
    static void SimulateTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void SetScriptedAcceleration(const Vector3& acceleration);
    // Forces GetAxis and GetAxisRaw of `name` to `value` until ClearScriptedAxis.
    static void SetScriptedAxis(std::string_view name, float value);
    static void ClearScriptedAxis(std::string_view name);

    // Everything back to rest, axes back to the defaults (a new engine).
    static void Reset();
};

/*
 * Smooths the frame time in Update and prints it from OnGUI in the top left corner as milliseconds
 * and frames per second.
 */
#include "game/player/fps.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/services/Culture.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUIStyle.h"

REGISTER_COMPONENT(fps, Behaviour) {
    FIELDS(deltaTime);
}

namespace {
constexpr float kSmoothing = 0.1f;
}

void fps::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, one 0.030 s frame gives
    // 0.021 s.
    deltaTime += (Time::deltaTime() - deltaTime) * kSmoothing;
}

void fps::OnGUI() {
    const int w = Screen::width();
    const int h = Screen::height();
    GUIStyle style;
    style.alignment = TextAnchor::UpperLeft;
    style.fontSize = h * 2 / 100;
    style.normal.textColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    const float ms = deltaTime * 1000.0f;
    // Shows 0 fps while deltaTime is still 0, instead of dividing by it.
    const float rate = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    const std::string text = Culture::Format(ms, "0.0") + " ms (" + Culture::Format(rate, "0") + " fps)";
    GUI::Label(Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100)), text, style);
}

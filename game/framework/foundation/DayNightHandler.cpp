/*
 * Advances one angle, dayNightRotation, and derives the sun, ambient light, night lamps, sounds,
 * moon and fog from it. Start captures the scene's original values and launches Bursts, which
 * toggles staticTime; Update does its work only while that flag is clear. Within an update the
 * angle moves first, then the light level, then the day or night state, and the moon and fog last.
 * Scene references are optional, and a missing one just skips its effect.
 */
#include "game/framework/foundation/DayNightHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/NighLight.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(DayNightHandler, Behaviour) {
    FIELDS(staticTime, sunLight, moonLight, actualCycleState, cycleSpeed, minimunNightIntensity, fogEnabled,
           fogIntensity, day, night, airplane, daybool, nightbool, daysound, nigtsound, playerObj, moon2, fps,
           Cameramain, dayNightRotation, dayNightColor, sea, seamat, animationseaSpeed, sky,
           originalLightShadows, weHaveToEnableNightLights, weHaveToDisableNightLights,
           moonLightOriginalPosition, actualMoonYPosition, init);
}

namespace {
constexpr float kFullCircle = 360.0f;
constexpr float kNoon = 90.0f;
// Degrees of the cycle over which the moon makes its full travel and the fog its full step.
constexpr float kHalfCircle = 180.0f;
// Degrees of the cycle over which the light level changes by one.
constexpr float kLightSpan = 90.0f;
constexpr float kBurstLength = 0.1f;
constexpr float kBurstPause = 5.0f;
constexpr float kMoonRiseStart = 150.0f;
constexpr float kMoonRiseEnd = 330.0f;
constexpr float kMoonTravel = 2000.0f;
constexpr float kMoonFadeSpan = 1000.0f;
constexpr float kMoonLowest = -500.0f;
constexpr float kMoonHighest = 0.0f;
constexpr float kSecondMoonHeight = 290.0f;
constexpr float kFogThickensEnd = 270.0f;
constexpr float kMaxFogDensity = 0.02f;
const Color kNightBackground(0.0f, 0.0f, 0.0f, 1.0f);
const Color kDayBackground(0.8f, 1.0f, 1.0f, 1.0f);

void SetActiveIfSet(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

void DayNightHandler::Start() {
    if (sea)
        if (auto* renderer = sea->GetComponent<Renderer>()) seamat = renderer->material();
    // UpdateMoon adds its offset to this fixed position each time; adding to the current position
    // would accumulate.
    if (moonLight) moonLightOriginalPosition = moonLight->position();
    sky = RenderSettings::skybox();
    // ApplyNight turns the sun's shadows off, so the daytime mode has to be remembered here for
    // ApplyDay.
    if (sunLight) originalLightShadows = static_cast<int>(sunLight->shadows);
    RenderSettings::SetFogMode(FogMode::ExponentialSquared);
    RenderSettings::SetFogDensity(0.0f);
    dayNightRotation = static_cast<float>(actualCycleState);
    // Must be read before Bursts starts, since the routine overwrites staticTime.
    frozenByScene_ = staticTime;
    if (staticTime && moonLight) moonLight->gameObject()->SetActive(false);
    FindPlayerIfMissing();
    if (!frozenByScene_) StartRoutine(Bursts());
}

// An assigned playerObj or fps is kept. Otherwise the player comes from the CameraControl on the
// object named "Main Camera", and fps from the player.
void DayNightHandler::FindPlayerIfMissing() {
    if (!playerObj) {
        GameObject* mainCamera = GameObject::Find("Main Camera");
        auto* control = mainCamera ? mainCamera->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    // A scene that names only the player still gets its night flag set.
    if (playerObj && !fps) fps = playerObj->GetComponent<FPSPlayer>();
    if (!fps) Debug::LogWarning("DayNightHandler: no FPSPlayer found; the player's night flag is not set");
}

// Update does the actual movement; this routine only opens and closes the gate. At cycleSpeed 1 a
// burst turns the cycle by roughly 0.1 degrees.
Routine DayNightHandler::Bursts() {
    staticTime = false;
    init = true;
    co_await WaitForSeconds(kBurstLength);
    staticTime = true;
    for (;;) {
        co_await WaitForSeconds(kBurstPause);
        staticTime = false;
        co_await WaitForSeconds(kBurstLength);
        staticTime = true;
        // The offset comes from total time rather than a running sum, so the pause between bursts
        // is included and the texture moves in one step per loop.
        if (seamat) seamat->SetMainTextureOffset(Time::time() * animationseaSpeed);
    }
}

void DayNightHandler::Update() {
    if (staticTime) return;
    // Applied before the angle advances, so the first update shows the sun at exactly the starting
    // angle.
    if (sunLight) sunLight->transform()->SetEulerAngles(Vector3(dayNightRotation, 0.0f, 0.0f));
    AdvanceAngle();
    UpdateLightLevel();
    if (IsNight())
        ApplyNight();
    else
        ApplyDay();
    if (moonLight) UpdateMoon();
    if (fogEnabled) UpdateFog();
}

void DayNightHandler::AdvanceAngle() {
    dayNightRotation += cycleSpeed * Time::deltaTime();
    // Subtracting keeps the overshoot: 360.5 becomes 0.5, where a reset to 0 would lose half a
    // degree.
    if (dayNightRotation >= kFullCircle) dayNightRotation -= kFullCircle;
}

// Brightens from 0 to 90 degrees and darkens from there to the end of the circle. With a minimum
// of 0.5, a level of 0.5 at 0 degrees reaches 1 at 45, holds until 90 and is back at 0.5 by 135.
void DayNightHandler::UpdateLightLevel() {
    const float step = cycleSpeed * Time::deltaTime() / kLightSpan;
    if (dayNightRotation >= kNoon)
        dayNightColor -= step;
    else if (dayNightRotation >= 0.0f)
        dayNightColor += step;
    dayNightColor = std::clamp(dayNightColor, minimunNightIntensity, 1.0f);
    const Color level(dayNightColor, dayNightColor, dayNightColor, 1.0f);
    RenderSettings::SetAmbientLight(level);
    RenderSettings::SetAmbientIntensity(dayNightColor);
    if (sunLight) {
        sunLight->color = level;
        sunLight->intensity = dayNightColor;
    }
}

void DayNightHandler::ApplyNight() {
    if (sunLight) sunLight->shadows = LightShadows::None;
    // The two flags work as a pair: each state clears its own and sets the other's, so the lamps
    // are switched once per change rather than on every update.
    if (weHaveToEnableNightLights) {
        SetNightLightsActive(true);
        weHaveToEnableNightLights = false;
    }
    weHaveToDisableNightLights = true;
    if (Cameramain) Cameramain->backgroundColor = kNightBackground;
    // Only ApplyDay sets daybool, so the sounds swap on the first night update after a day. The
    // flag must be cleared after this test, not before.
    if (daybool) {
        SetActiveIfSet(daysound, false);
        SetActiveIfSet(nigtsound, true);
    }
    nightbool = true;
    if (fps) fps->night = true;
    if (moonLight && playerObj) moonLight->LookAt(playerObj->transform());
    daybool = false;
}

void DayNightHandler::ApplyDay() {
    if (sunLight) sunLight->shadows = static_cast<LightShadows>(originalLightShadows);
    if (weHaveToDisableNightLights) {
        SetNightLightsActive(false);
        weHaveToDisableNightLights = false;
    }
    weHaveToEnableNightLights = true;
    if (Cameramain) Cameramain->backgroundColor = kDayBackground;
    if (nightbool) {
        SetActiveIfSet(daysound, true);
        SetActiveIfSet(nigtsound, false);
    }
    nightbool = false;
    SetActiveIfSet(moon2, false);
    if (fps) fps->night = false;
    daybool = true;
}

void DayNightHandler::SetNightLightsActive(bool active) {
    // The list is static and shared with the lamps; entries whose lamp is gone are skipped.
    for (const Ref<::NighLight>& lamp : NighLightList)
        if (lamp) lamp->gameObject()->SetActive(active);
}

// The offset moves 2000 / 180, about 11.1 units per degree, so the 500 units between lowest and
// highest take 45 degrees: a moon rising from 150 is fully up near 195, and one sinking after 330
// is down near 15.
void DayNightHandler::UpdateMoon() {
    const float step = cycleSpeed * kMoonTravel * Time::deltaTime() / kHalfCircle;
    const float fadeStep = cycleSpeed * Time::deltaTime() / kMoonFadeSpan;
    const bool rising = dayNightRotation >= kMoonRiseStart && dayNightRotation <= kMoonRiseEnd;
    auto* moonFade = moonLight->gameObject()->GetComponent<::NormalMaterial>();
    actualMoonYPosition += rising ? step : -step;
    if (moonFade) moonFade->SetFadingByState(rising, fadeStep);
    actualMoonYPosition = std::clamp(actualMoonYPosition, kMoonLowest, kMoonHighest);
    moonLight->SetPosition(moonLightOriginalPosition + Vector3::up * actualMoonYPosition);
    // Compares world height, and the offset is at most 0, so moon2 appears only if the moon's
    // original height is above 290. ApplyDay is what hides it again.
    if (moonLight->position().y > kSecondMoonHeight) SetActiveIfSet(moon2, true);
    // The clamp above makes the lowest offset exact, so this comparison reliably turns the moon
    // off at the bottom.
    moonLight->gameObject()->SetActive(actualMoonYPosition > kMoonLowest);
}

// At fogIntensity 0.02 the density grows by 0.02 per 180 degrees: from 0 at 180 it reaches about
// 0.01 at 270, then thins back to 0 by 360. The current density is read back from RenderSettings,
// so outside changes to it carry over.
void DayNightHandler::UpdateFog() {
    const float step = fogIntensity * cycleSpeed * Time::deltaTime() / kHalfCircle;
    const bool thickening = dayNightRotation >= kNightStart && dayNightRotation <= kFogThickensEnd;
    RenderSettings::SetFog(true);
    RenderSettings::SetFogDensity(
        std::clamp(RenderSettings::fogDensity() + (thickening ? step : -step), 0.0f, kMaxFogDensity));
}

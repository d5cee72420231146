#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;
class FPSPlayer;
class GameObject;
class Light;
class Material;
class NighLight;
class Transform;

// Day/night cycle of a scene.
class DayNightHandler : public ::Behaviour {
  public:
    static inline Ref<::DayNightHandler> Singleton;
    // Emptied when the handler is destroyed.
    static inline std::vector<Ref<::NighLight>> NighLightList;

    // While set the cycle is frozen.
    bool staticTime = false;
    Ref<::Light> sunLight;
    Ref<::Transform> moonLight;
    // Starting angle of the cycle, degrees.
    int actualCycleState = 60;
    float cycleSpeed = 1.0f;
    float minimunNightIntensity = 0.5f;
    bool fogEnabled = true;
    float fogIntensity = 0.02f;
    Ref<::Material> day;
    Ref<::Material> night;
    Ref<::GameObject> airplane;
    bool daybool = false;
    bool nightbool = false;
    Ref<::GameObject> daysound;
    Ref<::GameObject> nigtsound;
    Ref<::GameObject> playerObj;
    Ref<::GameObject> moon2;
    Ref<::FPSPlayer> fps;
    Ref<::Camera> Cameramain;
    // Below 180 is day, 180 and above night.
    float dayNightRotation = 90.0f;
    float dayNightColor = 0.0f;
    Ref<::GameObject> sea;
    Ref<::Material> seamat;
    Vector2 animationseaSpeed;
    Ref<::Material> sky;
    // The sun's shadow mode at start.
    int originalLightShadows = 0;
    bool weHaveToEnableNightLights = true;
    bool weHaveToDisableNightLights = true;
    Vector3 moonLightOriginalPosition;
    float actualMoonYPosition = -500.0f;
    bool init = false;

    void Awake() override { Singleton = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override { NighLightList.clear(); }

    bool IsNight() const { return dayNightRotation >= kNightStart; }

  private:
    static constexpr float kNightStart = 180.0f;

    // Runs the cycle for 0.1 s of every 5.1 s.
    Routine Bursts();
    void FindPlayerIfMissing();
    void AdvanceAngle();
    void UpdateLightLevel();
    void ApplyNight();
    void ApplyDay();
    void SetNightLightsActive(bool active);
    void UpdateMoon();
    void UpdateFog();

    // A scene that sets staticTime keeps the cycle frozen: the bursts never start.
    bool frozenByScene_ = false;
};

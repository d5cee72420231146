/*
 * Joins two things that share one trigger collider: the walker's swimming state, driven by trigger
 * callbacks, and the scene's underwater look, driven by the camera's position in Update. Start
 * fills in the component links and saves the scene's settings, which the look is later restored
 * from, so it has to run before either effect method is used.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

class Collider;
class FPSRigidBodyWalker;
class Footsteps;
class GameObject;
class PlayerWeapons;
class Transform;

// Trigger volume of a body of water: swimming, the underwater look and sound.
class WaterZone : public Behaviour {
  public:
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    // Start replaces this and weaponObj with the main camera control's objects when it finds that
    // control.
    Ref<GameObject> playerObj;
    Ref<GameObject> weaponObj;
    // True once the swim's start time has been recorded, so later steps don't reset it.
    bool swimTimeState = false;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> underwaterSound;
    // Paused while the view is under water and played again on leaving it.
    std::vector<Ref<AudioSource>> aboveWaterAudioSources;
    Ref<GameObject> waterPlane;
    float underwaterYpos = 0.0f;
    Ref<GameObject> waterPlaneTop;
    float waterPlaneRot = 0.0f;
    float particlesYPos = 0.0f;
    float particleForwardPos = 0.0f;
    Ref<GameObject> waterSplash;
    Vector3 splashPos;
    float lastSplashTime = 0.0f;
    Ref<GameObject> splashTrail;
    Vector3 trailPos;
    float splashTrailTime = 0.0f;
    bool changeSunlightColor = false;
    Ref<Light> SunlightObj;
    Color underwaterSunightColor = Color(0.15f, 0.32f, 0.4f, 1.0f);
    // Filled by Start from the sun, like the other orig fields below; values assigned beforehand
    // are overwritten.
    Color origSunightColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    bool underwaterLightEnabled = false;
    Color underwaterLightColor = Color(0.15f, 0.32f, 0.4f, 1.0f);
    bool useCausticsLight = false;
    Ref<Light> causticsLight;
    // Current position in frames, wrapped by NextFrame.
    int index = 0;
    float fps = 30.0f;
    std::vector<Ref<Texture>> frames;
    // True while the underwater look is applied; both effect methods rely on it to act only on a
    // change.
    bool effectsState = false;
    bool underwaterFogEnabled = false;
    FogMode underwaterFogMode = FogMode::Linear;
    Color underwaterFogColor = Color(0.15f, 0.32f, 0.4f, 1.0f);
    float underwaterFogDensity = 0.15f;
    float underwaterLinearFogStart = 0.0f;
    float underwaterLinearFogEnd = 15.0f;
    // The scene's own fog switch, not an option of this zone; underwaterFogEnabled is the option.
    bool fogEnabled = false;
    FogMode origFogMode = FogMode::Linear;
    Color origFogColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    Color origLightColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float origFogDensity = 0.0f;
    float origLinearFogStart = 0.0f;
    float origLinearFogEnd = 0.0f;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartUnderwaterEffects();
    void StopUnderwaterEffects();
    // Shows the next caustics frame on the caustics light.
    void NextFrame();
    // The walker's water state for one collider inside the volume, every physics step.
    void EnterWater(Collider& other);

  private:
    void ResetWalker();
    void SaveSceneLook();
    void MoveSplashTrail(const Vector3& playerPos, float waterTop);
    bool CountsForSplash(const Collider& other) const;
    float WaterTop() const;
    Routine AnimateCaustics();

    // The collider on this same object, looked up by Start. While it is unset, Update never
    // applies the underwater look.
    Ref<Collider> volume_;
};

/*
 * Two separate checks run here. Each frame Update tests a point just below the camera against the
 * volume's bounds and switches fog, light, sound and surface planes on or off. The trigger
 * callbacks follow the player's collider instead and write swimming, diving and breath state into
 * the walker. The view can therefore be under water while the walker is not, and the reverse.
 * Start must save the scene's look before the first switch, because leaving the water restores
 * exactly those values.
 */
#include "game/player/WaterZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/weapons/PlayerWeapons.h"

// The names must match the header's public fields. volume_ is left out because Start looks it up
// on the object again.
REGISTER_COMPONENT(WaterZone, Behaviour) {
    FIELDS(FPSWalkerComponent, FootstepsComponent, PlayerWeaponsComponent, playerObj, weaponObj,
           swimTimeState, audioSource, underwaterSound, aboveWaterAudioSources, waterPlane, underwaterYpos,
           waterPlaneTop, waterPlaneRot, particlesYPos, particleForwardPos, waterSplash, splashPos,
           lastSplashTime, splashTrail, trailPos, splashTrailTime, changeSunlightColor, SunlightObj,
           underwaterSunightColor, origSunightColor, underwaterLightEnabled, underwaterLightColor,
           useCausticsLight, causticsLight, index, fps, frames, effectsState, underwaterFogEnabled,
           underwaterFogMode, underwaterFogColor, underwaterFogDensity, underwaterLinearFogStart,
           underwaterLinearFogEnd, fogEnabled, origFogMode, origFogColor, origLightColor, origFogDensity,
           origLinearFogStart, origLinearFogEnd, myTransform, mainCamTransform);
}

namespace {

constexpr float kCameraProbeDepth = 0.2f;  // the view counts as under water from this far below the camera
constexpr float kSwimDepth = 0.95f;        // player top within this of the surface: swimming
constexpr float kBelowDepth = 0.9f;        // within this: below water
constexpr float kSplashHeight = 0.4f;      // objects entering lower than this under the top make no splash
// The player's splash also starts this pause, but only props have to wait for it.
constexpr float kSplashLockout = 0.6f;
// Limits the trail to about 13 moves a second.
constexpr float kTrailInterval = 0.075f;
// Keeps the trail a hair above the surface instead of in the same plane.
constexpr float kTrailLift = 0.0005f;

// Objects with other tags enter silently; the chest is recognised by its exact name instead of a
// tag.
bool SplashesOnEntry(const GameObject& go) {
    return go.CompareTag("Usable") || go.CompareTag("Metal") || go.CompareTag("Wood") ||
           go.CompareTag("Glass") || go.CompareTag("Flesh") || go.name() == "Chest";
}

void ShowIfSet(GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

void WaterZone::Start() {
    myTransform = transform();
    volume_ = GetComponent<Collider>();
    // If the main camera has a CameraControl, its player and weapon objects replace whatever was
    // assigned to this component. Without one the assigned objects stay in use.
    if (Camera* main = Camera::main()) {
        mainCamTransform = main->transform();
        if (CameraControl* control = main->GetComponent<CameraControl>()) {
            playerObj = control->playerObj;
            weaponObj = control->weaponObj;
        }
    }
    if (playerObj) {
        FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
        FootstepsComponent = playerObj->GetComponent<Footsteps>();
    }
    if (weaponObj) PlayerWeaponsComponent = weaponObj->GetComponent<PlayerWeapons>();
    // The lean collider is part of the player but shouldn't count as something entering the water.
    if (FPSWalkerComponent && FPSWalkerComponent->leanCol && volume_)
        Physics::IgnoreCollision(volume_.get(), FPSWalkerComponent->leanCol.get(), true);
    // The source is created here and stays silent until the camera first goes under; any source
    // assigned to audioSource before is replaced.
    AudioSource* source = gameObject()->AddComponent<AudioSource>();
    source->clip = underwaterSound;
    source->loop = true;
    source->volume = 0.8f;
    source->playOnAwake = false;
    audioSource = source;
    // Has to come before any underwater effect, or the underwater colours would be saved as the
    // originals.
    SaveSceneLook();
    if (waterPlane) {
        waterPlane->SetActive(false);
        // This height is kept for good: later the plane moves only in x and z.
        underwaterYpos = waterPlane->transform()->position().y;
    }
    if (useCausticsLight && causticsLight) causticsLight->gameObject()->SetActive(false);
    ShowIfSet(waterPlaneTop.get(), true);
    ResetWalker();
    // The check on fps keeps the first wait from dividing by zero, and without frames there is
    // nothing to cycle through.
    if (!frames.empty() && fps > 0.0f) StartRoutine(AnimateCaustics());
}

void WaterZone::SaveSceneLook() {
    fogEnabled = RenderSettings::fog();
    origFogColor = RenderSettings::fogColor();
    origFogDensity = RenderSettings::fogDensity();
    origFogMode = RenderSettings::fogMode();
    origLinearFogStart = RenderSettings::fogStartDistance();
    origLinearFogEnd = RenderSettings::fogEndDistance();
    origLightColor = RenderSettings::ambientLight();
    // An assigned light wins. Otherwise the first active directional light is taken, and if there
    // is none the sun colour is simply left alone everywhere.
    if (!SunlightObj)
        for (Light* light : Light::allLights())
            if (light->type == LightType::Directional && light->gameObject()->activeInHierarchy()) {
                SunlightObj = light;
                break;
            }
    // Saved even while changeSunlightColor is off, so the option can be turned on later and still
    // restore the right colour.
    if (SunlightObj) origSunightColor = SunlightObj->color;
}

// Puts the walker back on dry land: at start, when the player leaves the volume and while the
// player object is missing or inactive. The swim flag is cleared before the walker is looked up,
// so the next swim records a new start time.
void WaterZone::ResetWalker() {
    swimTimeState = false;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!walker) return;
    walker->inWater = walker->swimming = walker->belowWater = walker->holdingBreath = false;
    walker->canWaterJump = true;
}

void WaterZone::Update() {
    if (!playerObj || !playerObj->activeInHierarchy()) {
        ResetWalker();
        StopUnderwaterEffects();
    }
    if (!mainCamTransform || !volume_) return;
    // Measured along the camera's own up axis. With the surface at 2.0 and a level camera at 2.1,
    // the probe lies at 1.9 and the view already counts as under water.
    const Vector3 probe = mainCamTransform->position() - mainCamTransform->up() * kCameraProbeDepth;
    if (volume_->bounds().Contains(probe))
        StartUnderwaterEffects();
    else
        StopUnderwaterEffects();
}

void WaterZone::StartUnderwaterEffects() {
    // Update calls this on every frame under water. The flag lets the switch happen once, while
    // the surface plane below is moved each time.
    if (!effectsState) {
        if (audioSource && audioSource->clip) audioSource->Play();
        for (auto& source : aboveWaterAudioSources)
            if (source) source->Pause();
        // Only the red, green and blue come from the fog colour; the flash keeps its own alpha.
        if (PlayerWeaponsComponent)
            PlayerWeaponsComponent->waterMuzzleFlashColor =
                Color(underwaterFogColor.r, underwaterFogColor.g, underwaterFogColor.b,
                      PlayerWeaponsComponent->waterMuzzleFlashColor.a);
        if (underwaterFogEnabled) {
            RenderSettings::SetFog(true);
            RenderSettings::SetFogColor(underwaterFogColor);
            RenderSettings::SetFogDensity(underwaterFogDensity);
            RenderSettings::SetFogMode(underwaterFogMode);
            RenderSettings::SetFogStartDistance(underwaterLinearFogStart);
            RenderSettings::SetFogEndDistance(underwaterLinearFogEnd);
        }
        if (underwaterLightEnabled) RenderSettings::SetAmbientLight(underwaterLightColor);
        if (SunlightObj && changeSunlightColor) SunlightObj->color = underwaterSunightColor;
        ShowIfSet(waterPlane.get(), true);
        if (useCausticsLight && causticsLight) causticsLight->gameObject()->SetActive(true);
        ShowIfSet(waterPlaneTop.get(), false);
        if (Camera* main = Camera::main())
            if (CameraControl* control = main->GetComponent<CameraControl>()) control->viewUnderwater = true;
        effectsState = true;
    }
    // The surface seen from below follows a diving player.
    if (waterPlane && playerObj && FPSWalkerComponent && FPSWalkerComponent->holdingBreath) {
        // The plane stays centred over the player so its edge doesn't come into view, at the
        // height saved by Start.
        const Vector3 p = playerObj->transform()->position();
        waterPlane->transform()->SetPosition(Vector3(p.x, underwaterYpos, p.z));
    }
}

void WaterZone::StopUnderwaterEffects() {
    // Makes the call do nothing on dry frames, and keeps the saved values from being written over
    // the scene before any dive.
    if (!effectsState) return;
    if (audioSource) audioSource->Pause();
    for (auto& source : aboveWaterAudioSources)
        if (source) source->Play();
    // The whole fog snapshot goes back even if underwater fog is disabled, so fog changed
    // elsewhere after Start does not outlast a dive.
    RenderSettings::SetFog(fogEnabled);
    RenderSettings::SetFogColor(origFogColor);
    RenderSettings::SetFogDensity(origFogDensity);
    RenderSettings::SetFogMode(origFogMode);
    RenderSettings::SetFogStartDistance(origLinearFogStart);
    RenderSettings::SetFogEndDistance(origLinearFogEnd);
    RenderSettings::SetAmbientLight(origLightColor);
    if (SunlightObj && changeSunlightColor) SunlightObj->color = origSunightColor;
    ShowIfSet(waterPlane.get(), false);
    if (useCausticsLight && causticsLight) causticsLight->gameObject()->SetActive(false);
    ShowIfSet(waterPlaneTop.get(), true);
    if (Camera* main = Camera::main())
        if (CameraControl* control = main->GetComponent<CameraControl>()) control->viewUnderwater = false;
    effectsState = false;
}

void WaterZone::NextFrame() {
    // The caustics light is off above water, so the sequence halts there and carries on from the
    // same index at the next dive.
    if (!useCausticsLight || !causticsLight || !causticsLight->isActiveAndEnabled() || frames.empty()) return;
    // Steps before showing, so the first picture set is frame 1. With three frames the order is 1,
    // 2, 0, 1.
    index = (index + 1) % static_cast<int>(frames.size());
    causticsLight->cookie = frames[static_cast<size_t>(index)];
}

Routine WaterZone::AnimateCaustics() {
    for (;;) {
        // The rate is read again for each wait, so a new fps applies from the next one; 30 gives
        // about 0.033 s.
        co_await WaitForSeconds(1.0f / fps);
        NextFrame();
    }
}

float WaterZone::WaterTop() const {
    // Without a collider the object's own height stands in for the surface.
    return volume_ ? volume_->bounds().max().y : myTransform->position().y;
}

void WaterZone::EnterWater(Collider& other) {
    if (!other.CompareTag("Player") || !FPSWalkerComponent) return;
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const float waterTop = WaterTop();
    const float playerTop = other.bounds().max().y;
    walker.inWater = true;
    // With the surface at 2.0, a player top of 2.92 swims, as 1.97 is not above 2.0, but is not
    // yet below water, as 2.02 is. That second state begins at 2.9.
    if (playerTop - kSwimDepth <= waterTop) {
        walker.swimming = true;
        // The start time is taken once per stay. Wading into the shallows and back keeps it; only
        // ResetWalker clears the flag.
        if (!swimTimeState) {
            walker.swimStartTime = Time::time();
            swimTimeState = true;
        }
        walker.belowWater = playerTop - kBelowDepth <= waterTop;
    } else {
        walker.swimming = false;
    }
    // With the eyes under, the dive time is stamped on the first step only, and the return skips
    // the trail, which belongs to a player at the surface.
    if (walker.eyePos.y <= waterTop) {
        if (!walker.holdingBreath) {
            walker.diveStartTime = Time::time();
            walker.holdingBreath = true;
        }
        return;
    }
    walker.holdingBreath = false;
    if ((walker.inputX != 0.0f || walker.inputY != 0.0f) && Time::time() > splashTrailTime + kTrailInterval)
        MoveSplashTrail(other.transform()->position(), waterTop);
}

void WaterZone::MoveSplashTrail(const Vector3& playerPos, float waterTop) {
    if (splashTrail && splashTrail->transform()->childCount() > 0) {
        trailPos = Vector3(playerPos.x, waterTop + kTrailLift, playerPos.z);
        splashTrail->transform()->SetPosition(trailPos);
    }
    // Stamped even when there is no trail to move, so the interval holds either way.
    splashTrailTime = Time::time();
}

// A player walking in from the ground makes no splash; props splash when they come in from above.
bool WaterZone::CountsForSplash(const Collider& other) const {
    const GameObject& go = *other.gameObject();
    if (go.CompareTag("Player"))
        return FPSWalkerComponent && (FPSWalkerComponent->jumping || !FPSWalkerComponent->grounded);
    // With the surface at 2.0 a prop must be above 1.6 when it enters, and more than 0.6 s must
    // have passed since the last splash. An object already deep in the volume stays quiet.
    return SplashesOnEntry(go) && go.transform()->position().y > WaterTop() - kSplashHeight &&
           Time::time() > lastSplashTime + kSplashLockout;
}

void WaterZone::OnTriggerEnter(Collider& other) {
    // A player who walks in is turned away here too; the water state then comes from
    // OnTriggerStay.
    if (!CountsForSplash(other)) return;
    AudioClip* splash = FootstepsComponent ? FootstepsComponent->waterLand.get() : nullptr;
    if (other.CompareTag("Player")) {
        EnterWater(other);
        PlayAudioAtPos::PlayClipAt(splash, other.transform()->position(), 1.0f, 0.0f);
    } else {
        PlayAudioAtPos::PlayClipAt(splash, other.transform()->position(), 1.0f, 1.0f);
    }
    lastSplashTime = Time::time();
}

void WaterZone::OnTriggerStay(Collider& other) {
    // Repeated for as long as the collider is inside, so the walker's state follows the depth.
    // Anything not tagged as the player is dropped in EnterWater.
    EnterWater(other);
}

void WaterZone::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) ResetWalker();
}

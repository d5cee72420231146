#include "game/player/WaterZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/weapons/PlayerWeapons.h"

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

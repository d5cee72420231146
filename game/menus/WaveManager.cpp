#include "game/menus/WaveManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUIText.h"
#include "game/menus/WarmupText.h"
#include "game/menus/WaveText.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(WaveManager, Behaviour) {
    FIELDS(FPSPlayerComponent, NpcSpawners, waves, warmupTime, startTime, countDown, NpcsToSpawn, killzombies,
           CountNpc, killedNpcs, waveNumber, waveStartFx, waveEndFx, asource, fxPlayed, fxPlayed2, waveGuiObj,
           WaveText, WaveText2, warmupGuiObj, warmupGuiObjInstance, WarmupText, WarmupText2, tempColor,
           tempColor2, WarmupGUIText1, WarmupGUIText2, win, robot, alien);
}

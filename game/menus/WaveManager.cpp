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
    type.Field("FPSPlayerComponent", &WaveManager::FPSPlayerComponent)
        .Field("NpcSpawners", &WaveManager::NpcSpawners)
        .Field("waves", &WaveManager::waves)
        .Field("warmupTime", &WaveManager::warmupTime)
        .Field("startTime", &WaveManager::startTime)
        .Field("countDown", &WaveManager::countDown)
        .Field("NpcsToSpawn", &WaveManager::NpcsToSpawn)
        .Field("killzombies", &WaveManager::killzombies)
        .Field("CountNpc", &WaveManager::CountNpc)
        .Field("killedNpcs", &WaveManager::killedNpcs)
        .Field("waveNumber", &WaveManager::waveNumber)
        .Field("waveStartFx", &WaveManager::waveStartFx)
        .Field("waveEndFx", &WaveManager::waveEndFx)
        .Field("asource", &WaveManager::asource)
        .Field("fxPlayed", &WaveManager::fxPlayed)
        .Field("fxPlayed2", &WaveManager::fxPlayed2)
        .Field("waveGuiObj", &WaveManager::waveGuiObj)
        .Field("WaveText", &WaveManager::WaveText)
        .Field("WaveText2", &WaveManager::WaveText2)
        .Field("warmupGuiObj", &WaveManager::warmupGuiObj)
        .Field("warmupGuiObjInstance", &WaveManager::warmupGuiObjInstance)
        .Field("WarmupText", &WaveManager::WarmupText)
        .Field("WarmupText2", &WaveManager::WarmupText2)
        .Field("tempColor", &WaveManager::tempColor)
        .Field("tempColor2", &WaveManager::tempColor2)
        .Field("WarmupGUIText1", &WaveManager::WarmupGUIText1)
        .Field("WarmupGUIText2", &WaveManager::WarmupGUIText2)
        .Field("win", &WaveManager::win)
        .Field("robot", &WaveManager::robot)
        .Field("alien", &WaveManager::alien);
}

/*
 * Runs a level's wave from the warm-up countdown to the win panel, as routines that share this
 * component's fields. StartWave resets the counters, holds the spawners paused, counts down frame
 * by frame, releases them at zero and hands over to FadeWarmup. FinalWave is a separate routine
 * that records the win and opens the panel. Two flags link them: fxPlayed limits a wave to one
 * release, fxPlayed2 to one end effect. Start must run first for sounds to play, since it creates
 * the audio source.
 */
#include "game/menus/WaveManager.h"

#include <initializer_list>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIText.h"
#include "game/StoreKeys.h"
#include "game/menus/WarmupText.h"
#include "game/menus/WaveText.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(WaveManager, Behaviour) {
    FIELDS(FPSPlayerComponent, NpcSpawners, waves, warmupTime, startTime, countDown, NpcsToSpawn, killzombies,
           CountNpc, killedNpcs, waveNumber, waveStartFx, waveEndFx, asource, fxPlayed, fxPlayed2, waveGuiObj,
           WaveText, WaveText2, warmupGuiObj, warmupGuiObjInstance, WarmupText, WarmupText2, tempColor,
           tempColor2, WarmupGUIText1, WarmupGUIText2, win, robot, alien);
    // StartRoutine can start these two by name; FadeWarmup is passed as a ready routine instead.
    METHODS(StartWave, FinalWave);
}

namespace {

namespace Keys = StoreKeys;
constexpr int kKillsPerLevel = 5;
constexpr const char* kPlayerObject = "FPS Player";
constexpr float kFinalBulletTime = 1.0f;
constexpr float kWarmupTextBlink = 0.1f;
constexpr float kWinPanelDelay = 1.5f;
constexpr float kFadeRise = 0.05f;  // screen heights per second the warm-up texts drift while fading

int Get(std::string_view key) {
    return KeyValueStore::GetInt(key);
}

// Leaves out untouched when i is past the end, so the caller's default survives a short list.
template <typename T>
bool At(const std::vector<T>& list, size_t i, T& out) {
    if (i >= list.size()) return false;
    out = list[i];
    return true;
}

}  // namespace

void WaveManager::Start() {
    killzombies = kKillsPerLevel * Get(Keys::kLevel);
    for (std::string_view key : {Keys::kKid, Keys::kPage, Keys::kSlender, Keys::kEndLevel, Keys::kGoldLevel})
        KeyValueStore::SetInt(key, 0);
    if (GameObject* player = GameObject::Find(kPlayerObject))
        FPSPlayerComponent = player->GetComponent<FPSPlayer>();
    asource = gameObject()->AddComponent<AudioSource>();
    asource->spatialBlend = 0.0f;
    asource->playOnAwake = false;
}

// Null entries are dropped, so a later text can move to index 0. WarmupText alone is used when the
// list itself is empty, not when its entries are all null. The leading :: is needed because
// members of the same name hide the classes.
std::vector<::WarmupText*> WaveManager::warmupTexts() const {
    std::vector<::WarmupText*> texts;
    for (const Ref<::WarmupText>& text : WarmupText2)
        if (text) texts.push_back(text.get());
    if (WarmupText2.empty() && WarmupText) texts.push_back(WarmupText.get());
    return texts;
}

Routine WaveManager::StartWave() {
    countDown = warmupTime;
    NpcsToSpawn = 0;
    killedNpcs = 0;
    waveNumber = 1;
    tempColor.a = 1.0f;
    tempColor2.a = 1.0f;
    for (::WarmupText* text : warmupTexts()) {
        text->warmupGui = countDown;
        text->waveBegins = false;
    }
    PrepareSpawners();
    for (;;) {
        // With startTime at its default of -512 this holds from the first frame, so the countdown
        // begins at once; a startTime of 10 would delay it until 13 seconds.
        if (Time::time() > startTime + kStartDelay) {
            countDown -= Time::deltaTime();
            for (::WarmupText* text : warmupTexts()) {
                text->waveComplete = false;
                text->warmupGui = countDown;
            }
        }
        ShowWarmupColours();
        // The release never waits on the start sound: a level without it still gets its wave.
        if (countDown <= 0.0f && !fxPlayed) {
            ReleaseSpawners();
            // countDown keeps falling below zero, so this flag is what stops a second release on
            // the next frame. Clearing fxPlayed2 lets FinalWave play its effect for this wave.
            fxPlayed = true;
            fxPlayed2 = false;
            PlayOnce(waveStartFx.get());
        }
        // A 30 second warm-up gets here about 32.75 seconds after counting starts. Resetting
        // fxPlayed lets a later StartWave release again.
        if (countDown <= -kFadeAfterRelease) {
            StartRoutine("FadeWarmup", FadeWarmup());
            fxPlayed = false;
            co_return;
        }
        co_await nullptr;
    }
}

// Spawner i takes entry i of the first wave; a spawner the table does not reach spawns nothing.
void WaveManager::PrepareSpawners() {
    const MultiDimensionalInt* first = waves.empty() ? nullptr : &waves.front();
    if (!first) Debug::LogWarning("WaveManager: no wave table; the spawners of the wave spawn nothing");
    const bool capped = alienSelectionCapsSpawners();
    for (size_t i = 0; i < NpcSpawners.size(); ++i) {
        NPCSpawner* spawner = NpcSpawners[i].get();
        // An empty slot still uses up its index, so the spawners after it keep their own table
        // entries.
        if (!spawner) continue;
        int count = 0;
        float delay = spawner->spawnDelay;
        // If the count is found but the delay is not, count is already filled, hence the reset to
        // 0 below; the spawner keeps its own delay. Without a table, the single warning above
        // covers all spawners.
        if (first && !(At(first->NpcCounts, i, count) && At(first->NpcDelay, i, delay))) {
            Debug::LogWarning("WaveManager: the wave table has no count or delay for spawner " +
                              std::to_string(i) + "; it spawns nothing");
            count = 0;
        }
        spawner->NpcsToSpawn = count;
        if (capped) spawner->maxActiveNpcs = 1;
        spawner->spawnDelay = delay;
        NpcsToSpawn += spawner->NpcsToSpawn;
        spawner->pauseSpawning = true;
        spawner->huntPlayer = false;
        spawner->unlimitedSpawning = false;
    }
}

bool WaveManager::alienSelectionCapsSpawners() const {
    if (!alien) return false;
    for (std::string_view key : {Keys::kEasy1, Keys::kRobot1, Keys::kEasy, Keys::kRobot})
        if (Get(key) == 1) return true;
    return false;
}

void WaveManager::ReleaseSpawners() {
    for (const Ref<NPCSpawner>& spawner : NpcSpawners)
        if (spawner) spawner->pauseSpawning = false;
    for (::WarmupText* text : warmupTexts()) {
        text->waveBegins = true;
        if (robot) text->robot = true;
    }
}

void WaveManager::ShowWarmupColours() {
    if (WarmupGUIText1) WarmupGUIText1->color = tempColor;
    if (WarmupGUIText2) WarmupGUIText2->color = tempColor2;
}

void WaveManager::PlayOnce(::AudioClip* clip) {
    if (clip && asource) asource->PlayOneShot(clip, 1.0f);
}

Routine WaveManager::FadeWarmup() {
    for (;;) {
        const float dt = Time::deltaTime();
        // Alpha starts at 1 and loses one per second, so the fade takes about a second and the
        // texts drift about 0.05 of the screen height.
        tempColor.a -= dt;
        tempColor2.a -= dt;
        std::vector<::WarmupText*> texts = warmupTexts();
        for (::WarmupText* text : texts) text->verticalOffset -= kFadeRise * dt;
        if (texts.size() > 0 && WarmupGUIText1) texts[0]->PlaceText(*WarmupGUIText1);
        if (texts.size() > 1 && WarmupGUIText2) texts[1]->PlaceText(*WarmupGUIText2);
        ShowWarmupColours();
        if (tempColor.a <= 0.0f && tempColor2.a <= 0.0f) {
            for (::WarmupText* text : texts) text->gameObject()->SetActive(false);
            co_return;
        }
        co_await nullptr;
    }
}

Routine WaveManager::FinalWave() {
    std::vector<::WarmupText*> texts = warmupTexts();
    for (::WarmupText* text : texts) text->waveComplete = true;
    KeyValueStore::SetInt(Keys::kEndLevel, 1);
    // Only winning the newest playable level opens the next one.
    if (Get(Keys::kLevelUnlock) < Get(Keys::kLevel) + 1)
        KeyValueStore::SetInt(Keys::kLevelUnlock, Get(Keys::kLevelUnlock) + 1);
    if (waveEndFx && !fxPlayed2) {
        PlayOnce(waveEndFx.get());
        if (FPSPlayerComponent)
            FPSPlayerComponent->StartRoutine(FPSPlayerComponent->ActivateBulletTime(kFinalBulletTime));
        fxPlayed2 = true;
    }
    // This reference is the only text used after the waits, and it is tested again before each
    // use.
    Ref<::WarmupText> firstText(texts.empty() ? nullptr : texts.front());
    if (firstText) firstText->SetEnabled(false);
    co_await WaitForSeconds(kWarmupTextBlink);
    if (firstText) firstText->SetEnabled(true);
    // The two waits add up, so the panel opens about 1.6 seconds after the routine starts.
    co_await WaitForSeconds(kWinPanelDelay);
    if (win) win->SetActive(true);
}

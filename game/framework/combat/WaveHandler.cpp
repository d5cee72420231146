/*
 * Runs the enemy waves as a state machine that Update steps once per frame. Loading raises the
 * backdrop and changes scene, waitingForNext counts down, inWave lasts until enough enemies are
 * killed, and finishedActualWave leads to the next countdown or, after the last wave, to final,
 * which returns to loading. The handler outlives scene loads, so its progress carries over. Kills
 * arrive through the counters in BasicCounters, and messages and the backdrop go through MainHUD.
 */
#include "game/framework/combat/WaveHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/BasicCounters.h"
#include "game/framework/combat/EnemyRespawner.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/MainHUD.h"

REGISTER_ENUM(WaveHandler::WaveState, "loading", "waitingForNext", "inWave", "finishedActualWave", "final");
REGISTER_COMPONENT(WaveHandler, Behaviour) {
    FIELDS(waveNumber, timeBetweenWaves, minEnemiesToKillPerWaveList, waveSceneList, timeToNextWave,
           timeInFinal, actualSceneIndex, enemyRespawnerList);
}

namespace {
using State = WaveHandler::WaveState;
}

void WaveHandler::Start() {
    // A scene that brings its own handler must not replace the running one, so the newcomer
    // removes itself.
    if (Singleton && Singleton.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    Object::DontDestroyOnLoad(gameObject());
    Singleton = this;
    // A wave without its own entry needs one kill.
    while (static_cast<int>(minEnemiesToKillPerWaveList.size()) < waveNumber)
        minEnemiesToKillPerWaveList.push_back(1);
    Reset();
}

void WaveHandler::Update() {
    // A duplicate may still be updated before its destruction takes effect, and it must not drive
    // the shared state.
    if (Singleton.get() != this) return;
    HandleWaves();
}

// Prepares the first wave but leaves WAVE_STATE alone, so callers set the state themselves.
void WaveHandler::Reset() {
    ACTUAL_WAVE_INDEX = 0;
    ::BasicCounters::NUM_KILLED_ENEMIES_PER_SCENE = 0;
    ::BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 0;
    timeToNextWave = timeBetweenWaves;
}

// Collects the respawners of the current scene and switches them off. It runs on every waiting
// frame, so those of a newly loaded scene are picked up, and none is allowed to respawn before
// InWave permits it.
void WaveHandler::GetActualEnemySpawnerList() {
    enemyRespawnerList.clear();
    for (::EnemyRespawner* respawner : Object::FindObjectsOfType<::EnemyRespawner>()) {
        respawner->allowRespawn = false;
        enemyRespawnerList.emplace_back(respawner);
    }
}

void WaveHandler::HandleWaves() {
    ::MainHUD* display = Display();
    // Without a display or backdrop everything stands still, the countdown included.
    if (!display) return;
    ::Fadeable& backdrop = *display->WaveBG;
    switch (WAVE_STATE) {
        case State::loading:
            Loading(backdrop);
            break;
        case State::waitingForNext:
            WaitingForNext(backdrop);
            break;
        case State::inWave:
            InWave();
            break;
        case State::finishedActualWave:
            FinishedActualWave();
            break;
        case State::final:
            Final();
            break;
    }
}

void WaveHandler::ChangeScene() {
    ::MainHUD* display = Display();
    if (display) {
        display->WaveBG->gameObject()->SetActive(true);
        display->WaveBG->SetFading(1.0f);
    }
    if (waveSceneList.empty()) {
        // Nothing to switch to: the waves start again in this scene.
        if (!warnedNoScenes_)
            Debug::LogWarning("WaveHandler: waveSceneList is empty, the waves stay in this scene");
        // Keeps the warning to one, though this path is taken again after each full round of
        // waves.
        warnedNoScenes_ = true;
        Reset();
        return;
    }
    // Moves on before loading and wraps round: with three scenes, index 2 is followed by 0.
    actualSceneIndex = (actualSceneIndex + 1) % static_cast<int>(waveSceneList.size());
    SceneManager::LoadScene(waveSceneList[static_cast<size_t>(actualSceneIndex)]);
    Reset();
}

// ---- the states

void WaveHandler::Loading(::Fadeable& backdrop) {
    backdrop.gameObject()->SetActive(true);
    backdrop.IncrementFading();
    // The backdrop rises over several frames, and the scene changes only once it hides everything.
    if (backdrop.GetFading() < 1.0f) return;
    WAVE_STATE = State::waitingForNext;
    ACTUAL_WAVE_INDEX = 0;
    ChangeScene();
}

void WaveHandler::WaitingForNext(::Fadeable& backdrop) {
    // The new scene's backdrop starts full and uncovers it.
    backdrop.DecrementFading();
    backdrop.gameObject()->SetActive(backdrop.GetFading() > 0.0f);
    // Comes before the countdown test, so the frame that starts the wave also leaves a fresh list
    // for InWave.
    GetActualEnemySpawnerList();
    if (timeToNextWave > 0.0f) {
        // The cast drops the fraction: 4.7 seconds left reads as 4, and the last second as 0.
        Say(std::to_string(static_cast<int>(timeToNextWave)) + " seconds left to next wave",
            kCountdownMessageTime);
        timeToNextWave -= Time::deltaTime();
        return;
    }
    // The index counts from 0 and the player's waves from 1.
    Say("WAVE " + std::to_string(ACTUAL_WAVE_INDEX + 1) + "!", kWaveMessageTime);
    ::BasicCounters::NUM_KILLED_ENEMIES_PER_SCENE = 0;
    ::BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 0;
    // The counters are cleared just before this, so kills made during the countdown do not count
    // towards the wave.
    WAVE_STATE = State::inWave;
}

void WaveHandler::InWave() {
    const auto wave = static_cast<float>(ACTUAL_WAVE_INDEX);
    // Both ends of waveIndexRange are included and count from 0: a range of 0 to 2 is active in
    // the waves shown as 1, 2 and 3. Respawners destroyed since the list was made are skipped.
    for (Ref<::EnemyRespawner>& respawner : enemyRespawnerList)
        if (respawner)
            respawner->allowRespawn =
                respawner->waveIndexRange.x <= wave && wave <= respawner->waveIndexRange.y;
    const auto index = static_cast<size_t>(ACTUAL_WAVE_INDEX);
    // Start fills the list up to waveNumber; the fallback of one kill covers an index beyond its
    // end.
    const int needed = index < minEnemiesToKillPerWaveList.size() ? minEnemiesToKillPerWaveList[index] : 1;
    if (::BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE < needed) return;
    Say("WAVE " + std::to_string(ACTUAL_WAVE_INDEX + 1) + " FINISHED!", kFinishedMessageTime);
    WAVE_STATE = State::finishedActualWave;
}

void WaveHandler::FinishedActualWave() {
    ::BasicCounters::NUM_KILLED_ENEMIES_PER_WAVE = 0;
    timeToNextWave = timeBetweenWaves;
    ++ACTUAL_WAVE_INDEX;
    // With waveNumber 3, the indexes 1 and 2 lead to another countdown, and 3 ends the round.
    if (ACTUAL_WAVE_INDEX < waveNumber) {
        WAVE_STATE = State::waitingForNext;
        return;
    }
    timeInFinal = kFinalTime;
    WAVE_STATE = State::final;
}

void WaveHandler::Final() {
    if (timeInFinal <= kChallengeMessageFrom) Say("NEW CHALLENGE ACCEPTED!", kWaveMessageTime);
    // Tested before the time is taken off, so loading is chosen on the update after the timer runs
    // out.
    if (timeInFinal <= 0.0f) WAVE_STATE = State::loading;
    timeInFinal -= Time::deltaTime();
}

// ---- helpers

::MainHUD* WaveHandler::Display() const {
    ::MainHUD* display = ::MainHUD::Singleton.get();
    // Counts a display without a backdrop as none, so callers can use WaveBG without testing it.
    return display && display->WaveBG ? display : nullptr;
}

// Drops the message when there is no display.
void WaveHandler::Say(const std::string& text, float time) const {
    if (::MainHUD* display = Display()) display->ShowSecondaryMessage(text, time);
}

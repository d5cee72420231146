#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class EnemyRespawner;
class Fadeable;
class MainHUD;

// Wave mode: in each scene of `waveSceneList` the player survives `waveNumber` waves, each after a
// countdown and ended by enough kills; then a closing message and the next scene, cyclically. The first
// handler survives scene loads; later ones remove themselves. It steps only while a display with a wave
// backdrop "WaveBG" is live.
class WaveHandler : public ::Behaviour {
  public:
    enum class WaveState { loading, waitingForNext, inWave, finishedActualWave, final };

    static inline Ref<::WaveHandler> Singleton;
    static inline ::WaveHandler::WaveState WAVE_STATE = ::WaveHandler::WaveState::loading;
    static inline int ACTUAL_WAVE_INDEX = 0;

    int waveNumber = 4;
    float timeBetweenWaves = 30.0f;
    std::vector<int> minEnemiesToKillPerWaveList;
    // The scenes played in turn, by name.
    std::vector<std::string> waveSceneList;
    float timeToNextWave = 0.0f;
    float timeInFinal = 0.0f;
    int actualSceneIndex = 0;
    std::vector<Ref<::EnemyRespawner>> enemyRespawnerList;

    static constexpr float kFinalTime = 4.0f;
    static constexpr float kChallengeMessageFrom = 2.0f;
    static constexpr float kCountdownMessageTime = 1.0f;
    static constexpr float kWaveMessageTime = 4.0f;
    static constexpr float kFinishedMessageTime = 2.0f;

    void Start() override;
    void Update() override;

    void Reset();
    void GetActualEnemySpawnerList();
    void HandleWaves();
    void ChangeScene();

  private:
    ::MainHUD* Display() const;
    void Loading(::Fadeable& backdrop);
    void WaitingForNext(::Fadeable& backdrop);
    void InWave();
    void FinishedActualWave();
    void Final();
    void Say(const std::string& text, float time) const;
    bool warnedNoScenes_ = false;
};

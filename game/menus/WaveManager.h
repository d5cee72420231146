#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/menus/MultiDimensionalInt.h"

class AudioClip;
class AudioSource;
class FPSPlayer;
class GUIText;
class GameObject;
class NPCSpawner;
class WarmupText;
class WaveText;

// Level-mode waves: warm-up, spawning and the win check.
class WaveManager : public ::Behaviour {
  public:
    Ref<::FPSPlayer> FPSPlayerComponent;
    std::vector<Ref<::NPCSpawner>> NpcSpawners;
    std::vector<::MultiDimensionalInt> waves;
    float warmupTime = 30.0f;
    float startTime = -512.0f;
    float countDown = 0.0f;
    int NpcsToSpawn = 0;
    int killzombies = 0;
    int CountNpc = 0;
    // Raised by the spawners whenever one of their characters is unregistered.
    int killedNpcs = 0;
    int waveNumber = 0;
    Ref<::AudioClip> waveStartFx;
    Ref<::AudioClip> waveEndFx;
    Ref<::AudioSource> asource;
    bool fxPlayed = false;
    bool fxPlayed2 = false;
    Ref<::GameObject> waveGuiObj;
    Ref<::WaveText> WaveText;
    std::vector<Ref<::WaveText>> WaveText2;
    Ref<::GameObject> warmupGuiObj;
    Ref<::GameObject> warmupGuiObjInstance;
    Ref<::WarmupText> WarmupText;
    std::vector<Ref<::WarmupText>> WarmupText2;
    Color tempColor;
    Color tempColor2;
    Ref<::GUIText> WarmupGUIText1;
    Ref<::GUIText> WarmupGUIText2;
    Ref<::GameObject> win;
    bool robot = false;
    bool alien = false;

    // The countdown ends this long after the release; then the warm-up texts fade.
    static constexpr float kFadeAfterRelease = 2.75f;
    // The countdown starts this long after `startTime`.
    static constexpr float kStartDelay = 3.0f;

    void Start() override;

    // The warm-up countdown, then the first wave's spawners are released. Started by the level's content.
    Routine StartWave();
    // The level is won: the next level unlocks and the win panel opens. Started by the level's content.
    Routine FinalWave();

  private:
    Routine FadeWarmup();
    // The two warm-up texts: the entries of `WarmupText2`, or `WarmupText` alone when the list is empty.
    std::vector<::WarmupText*> warmupTexts() const;
    void PrepareSpawners();
    void ReleaseSpawners();
    void ShowWarmupColours();
    void PlayOnce(::AudioClip* clip);
    bool alienSelectionCapsSpawners() const;
};

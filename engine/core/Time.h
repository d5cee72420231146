#pragma once

#include <cstdint>

// Clock values of the running engine, all in seconds.
struct TimeState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double timeSinceLevelLoad = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double accumulator = 0.0;
};

class Time {
  public:
    // Inside a fixed step these read the fixed step's own clock.
    static float time();
    static float deltaTime();
    static double timeAsDouble();
    static float fixedTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();
    static int frameCount();
    static bool inFixedTimeStep();

    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);

    // The clock the statics read; owned by the running engine.
    static TimeState& state();
};

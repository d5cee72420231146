#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShape { Cone, Sphere, Point };

// CPU particles drawn as camera-facing quads. It starts again from empty each
// time it is enabled (with playOnAwake), so effect objects replay when switched
// off and on. Simulation runs every frame, headless too.
class ParticleSystem : public Component {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime = 0.0f;
        float startLifetime = 1.0f;
        float size = 1.0f;
        Color color = Color::white;
    };

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5.0f;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};  // colour at the end of a particle's life
    float endSizeMultiplier = 1.0f;
    float emissionRate = 10.0f;  // per second while playing
    bool enableEmission = true;
    int maxParticles = 1000;
    float gravityModifier = 0.0f;
    float playbackSpeed = 1.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemShape shape = ParticleSystemShape::Cone;
    float shapeAngle = 25.0f;  // cone half angle, degrees
    float shapeRadius = 1.0f;
    Ref<Material> material;

    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !stopping_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives (or vanish with clear).
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // Advances the simulation by `dt` seconds.
    void Simulate(float dt);
    // Advances every system of an active object: the renderer's simulation
    // step, after LateUpdate each frame, windowed or headless.
    static void SimulateAll(float dt);
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    // World-space quads facing `cameraRight`/`cameraUp`, rebuilt on demand for drawing.
    Mesh* BuildMesh(const Vector3& cameraRight, const Vector3& cameraUp);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static std::vector<ParticleSystem*> allSystems();

  private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void SpawnOne();
    float NextRandom();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;
    float time_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    uint32_t rng_ = 0x9e3779b9u;
    Ref<Mesh> mesh_;
};

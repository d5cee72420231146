/*
 * Simulates particles on the CPU and turns them into a mesh of quads. Enabled systems sit in a
 * registry that SimulateAll walks; Simulate ages the particles, removes dead ones, then spawns new
 * ones through SpawnOne. Three flags steer it: paused_ freezes everything, stopping_ ends timed
 * emission while live particles run out, and playing_ drops once a stopping system is empty.
 * BuildMesh reads the resulting particles without advancing them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
const RunSlot<Registry<ParticleSystem>> runRegistry;

Registry<ParticleSystem>& Systems() {
    return *runRegistry;
}
// Bounds maxParticles whatever value a scene gives it.
constexpr int kMaxParticlesCap = 100000;
}  // namespace

// Returned by value, so systems that come or go while SimulateAll walks the list do not change it
// underneath.
std::vector<ParticleSystem*> ParticleSystem::allSystems() {
    return Systems().Items();
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(p);
}

void ParticleSystem::Awake() {
    // Mixes in the instance id so that systems get different streams. The odd multiplier maps
    // different ids to different 32-bit values.
    rng_ ^= static_cast<uint32_t>(GetInstanceID()) * 2654435761u;
}

void ParticleSystem::OnEnable() {
    Systems().Add(this);
    // Re-enabled effects start over, as effect objects are replayed by switching them off and on.
    particles_.clear();
    // Clearing this before Play makes Play treat the system as idle and reset its clock and
    // emission remainder.
    playing_ = false;
    paused_ = false;
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Systems().Remove(this);
}

void ParticleSystem::OnDestroy() {
    // The mesh was created by BuildMesh for this system alone, so it goes with it.
    if (Mesh* m = mesh_.get()) Object::Destroy(m);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) {
        // Only an idle or stopping system starts its clock again; a paused one resumes where it
        // was. Live particles are kept either way.
        if (!p->playing_ || p->stopping_) {
            p->time_ = 0.0f;
            p->emitAccumulator_ = 0.0f;
        }
        p->playing_ = true;
        p->paused_ = false;
        p->stopping_ = false;
    });
}

// Without clear, live particles finish their lives and Simulate drops playing_ after the last one.
// Pausing is lifted so that they can age at all.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem* p) {
        p->stopping_ = true;
        p->paused_ = false;
        if (clear) p->particles_.clear();
        if (p->particles_.empty()) p->playing_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) { p->paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* p) { p->particles_.clear(); });
}

float ParticleSystem::NextRandom() {
    // xorshift: each system has its own stream so effects do not disturb the game's Random.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The low 24 bits over 2^24 give a value from 0 up to but not including 1, and 24 bits fit a
    // float exactly.
    return (rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Does nothing once the cap is reached. Point takes neither shape branch, so its particles leave
// along forward.
void ParticleSystem::SpawnOne() {
    int cap = std::clamp(maxParticles, 0, kMaxParticlesCap);
    if (static_cast<int>(particles_.size()) >= cap) return;
    Particle p;
    Vector3 dir = Vector3::forward;
    Vector3 offset;
    if (shape == ParticleSystemShape::Cone) {
        // The random factor scales the angle from the axis: a shapeAngle of 90 and a draw of 0.5
        // give 45 degrees. The offset below uses only x and y, so particles start in the plane of
        // the emitter.
        float angle = std::clamp(shapeAngle, 0.0f, 90.0f) * Mathf::Deg2Rad * NextRandom();
        float around = NextRandom() * 2.0f * Mathf::PI;
        dir =
            Vector3(std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around), std::cos(angle));
        offset = Vector3(dir.x, dir.y, 0.0f) * (shapeRadius * NextRandom());
    } else if (shape == ParticleSystemShape::Sphere) {
        dir = Vector3(NextRandom() * 2 - 1, NextRandom() * 2 - 1, NextRandom() * 2 - 1).normalized();
        // A direction with no length would leave the particle without motion, so up takes its
        // place.
        if (dir == Vector3::zero) dir = Vector3::up;
        offset = dir * (shapeRadius * NextRandom());
    }
    Transform* t = transform();
    bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    // World particles are placed once and stay behind when the emitter moves. Local ones are
    // stored untransformed and follow it, because BuildMesh applies the matrix.
    p.position = world ? t->TransformPoint(offset) : offset;
    p.velocity = (world ? t->TransformDirection(dir) : dir) * startSpeed;
    // The minimum keeps Simulate from dividing by zero when it works out the age.
    p.startLifetime = std::max(startLifetime, 1e-3f);
    p.remainingLifetime = p.startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) SpawnOne();
    // Emitting brings a stopped system to life so its particles get simulated.
    if (!playing_) {
        playing_ = true;
        // Marked as stopping too, so timed emission stays off and the system goes idle after these
        // particles die.
        stopping_ = true;
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written as !(dt > 0) so that NaN is rejected along with zero and negative steps.
    if (paused_ || !(dt > 0.0f) || !std::isfinite(dt)) return;
    dt *= std::max(playbackSpeed, 0.0f);
    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f) * gravityModifier;
    // Local particles keep their velocity in the emitter's space, so world-down gravity is turned
    // into that space first.
    if (simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // Age runs from 0 at birth to 1 at death: with a lifetime of 2 and 0.5 left it is 0.75.
        // Colour and size come from the system's current settings, so changing those also changes
        // live particles.
        float age = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        p.color = Color::Lerp(startColor, endColor, age);
        p.size = startSize * Mathf::Lerp(1.0f, endSizeMultiplier, age);
    }
    // Dead particles go before emission, which frees their places under the cap for this step's
    // new ones.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!playing_) return;
    if (!stopping_) {
        float before = time_;
        time_ += dt;
        // Only the part of the step after the delay emits: with a delay of 1 and a step from 0.9
        // to 1.1, active is 0.1.
        float active = std::max(time_ - startDelay, 0.0f) - std::max(before - startDelay, 0.0f);
        if (enableEmission && active > 0.0f) {
            emitAccumulator_ += active * std::max(emissionRate, 0.0f);
            // A little slack so that a rate of 10 over five 0.02 s frames gives its particle.
            int n = static_cast<int>(emitAccumulator_ + 1e-4f);
            // The fraction carries over to the next step. It may go slightly below zero, so the
            // slack is paid back rather than adding particles over time.
            emitAccumulator_ -= n;
            for (int i = 0; i < n; ++i) SpawnOne();
        }
        // Looping subtracts only the duration, so the delay is not repeated: with delay 1 and
        // duration 5, a time of 6.1 becomes 1.1.
        if (!loop && time_ >= startDelay + duration)
            stopping_ = true;
        else if (loop && duration > 0.0f && time_ >= startDelay + duration)
            time_ -= duration;
    }
    if (stopping_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::SimulateAll(float dt) {
    for (ParticleSystem* ps : allSystems())
        if (ps->gameObject()->activeInHierarchy()) ps->Simulate(dt);
}

// Reuses one mesh for the life of the system, so each call replaces what the last returned. Quads
// span the given right and up axes.
Mesh* ParticleSystem::BuildMesh(const Vector3& right, const Vector3& up) {
    Mesh* mesh = mesh_.get();
    if (!mesh) {
        mesh = World::current().CreateAsset<Mesh>();
        mesh->SetName(name() + " Particles");
        mesh_ = mesh;
    }
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    v.reserve(particles_.size() * 4);
    bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    const Matrix4x4& local = transform()->localToWorldMatrix();
    for (const Particle& p : particles_) {
        // Only the centre goes through the matrix, so the emitter's scale moves local particles
        // but does not resize them.
        Vector3 c = world ? p.position : local.MultiplyPoint3x4(p.position);
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        int base = static_cast<int>(v.size());
        // Corner order matches the uv list below: lower left, upper left, upper right, lower
        // right. The second particle has base 4 and uses triangles 4, 5, 6 and 4, 6, 7.
        v.insert(v.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), {p.color, p.color, p.color, p.color});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Cleared first so that old triangles never refer to vertices a shorter list no longer has.
    mesh->Clear();
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

REGISTER_ENUM(ParticleSystemSimulationSpace, "Local", "World");
REGISTER_ENUM(ParticleSystemShape, "Cone", "Sphere", "Point");
REGISTER_COMPONENT(ParticleSystem, Component) {
    FIELDS(playOnAwake, loop, duration, startDelay, startLifetime, startSpeed, startSize, startColor,
           endColor, endSizeMultiplier, emissionRate, enableEmission, maxParticles, gravityModifier,
           playbackSpeed, simulationSpace, shape, shapeAngle, shapeRadius, material);
    // The cast selects the overload that takes a bool.
    type.Method("Play", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Play));
    METHODS(Emit);
    type.Method("Clear", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Clear));
}

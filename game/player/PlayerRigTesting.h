/*
 * Builds a playable character in code so that tests can drive it with scripted keys and read the
 * results from its components. A test calls Build once, optionally changing the walker through
 * `tune`, then uses Hold, Press, Seconds and Frames to advance the game. Build wires the objects
 * together before the first engine step and lets the body settle before it returns. The pointers
 * below stay null until then.
 */
#pragma once

// A walking player for tests: the object pool's sound players, flat ground, "FPS Player" with its body,
// capsule, input, hub, walker and footsteps, and the look pivot with "Main Camera", its controller and the
// two bobs. Each test gets a fresh engine; keys are scripted through the desktop input.

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/TempAudioTimer.h"
#include "game/player/VerticalBob.h"

class PlayerRig : public ::testing::Test {
  protected:
    static constexpr int kFps = 60;
    // Covers every layer except 2, 11 and 20. Build puts the player on layer 11, so the walker's
    // mask leaves out its own body.
    static constexpr int kClipMask = ~((1 << 2) | (1 << 11) | (1 << 20));

    void SetUp() override {
        KeyValueStore::Open("");
        // Stored values, scripted input and the random sequence live outside the engine, so they
        // are reset here to keep one test from affecting the next.
        KeyValueStore::DeleteAll();
        Input::Reset();
        TouchInput::Reset();
        Random::InitState(1);
    }
    void TearDown() override {
        // GoogleTest calls this before it destroys the fixture, so the engine still exists while
        // input and storage are shut down.
        Input::Reset();
        TouchInput::Reset();
        KeyValueStore::Close();
    }

    // A static box whose top face is at `top`, `size` wide.
    GameObject* Box(const char* name, const Vector3& centre, const Vector3& size,
                    const char* tag = "Untagged") {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        // The position is the box's middle, so its top is at centre.y + size.y / 2: the ground at
        // -0.5 with a height of 1 has its surface at 0.
        go->transform()->SetPosition(centre);
        go->AddComponent<BoxCollider>()->size = size;
        return go;
    }

    // The scene's object pool with its ring of sound players (pool 0), which positional sounds use.
    void SoundPool(int players = 8) {
        GameObject* player = GameObject::Create("Sound player");
        auto* timer = player->AddComponent<TempAudioTimer>();
        timer->aSource = player->AddComponent<AudioSource>();
        // Pooled players must stay silent until a clip is given to them.
        timer->aSource->playOnAwake = false;
        player->SetActive(false);
        GameObject* poolObj = GameObject::Create("Object pool");
        auto* pool = poolObj->AddComponent<KelObjectPool>();
        pool->objRegistry.resize(1);
        pool->objRegistry[0].template_ = player;
        pool->objRegistry[0].poolSize = players;
    }

    // The player standing on flat ground at the origin (feet at y = 0), in first person.
    void Build(const std::function<void(FPSRigidBodyWalker&)>& tune = {}) {
        SoundPool();
        ground = Box("Ground", Vector3(0, -0.5f, 0), Vector3(200, 1, 200), "Dirt");
        player = GameObject::Create("FPS Player");
        player->SetTag("Player");
        player->SetLayer(11);
        // Half the capsule's height of 2 puts the feet at 0; Feet() relies on the same 1 m offset.
        player->transform()->SetPosition(Vector3(0, 1.0f, 0));
        body = player->AddComponent<Rigidbody>();
        body->mass = 70.0f;
        capsule = player->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 2.0f;
        for (int i = 0; i < 3; ++i) player->AddComponent<AudioSource>()->playOnAwake = false;
        input = player->AddComponent<InputControl>();
        hub = player->AddComponent<FPSPlayer>();
        walker = player->AddComponent<FPSRigidBodyWalker>();
        steps = player->AddComponent<Footsteps>();
        walker->clipMask = kClipMask;

        pivot = GameObject::Create("Look");
        // The look pivot is a separate object, placed 0.1 m below the top of the standing capsule.
        pivot->transform()->SetPosition(Vector3(0, 1.9f, 0));
        look = pivot->AddComponent<SmoothMouseLook>();
        vbob = pivot->AddComponent<VerticalBob>();
        hbob = pivot->AddComponent<HorizontalBob>();
        vbob->bobbingSpeed = 10.0f;
        vbob->bobbingAmount = 0.05f;
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetParent(pivot->transform(), false);
        camera->AddComponent<Camera>();
        control = camera->AddComponent<CameraControl>();
        control->playerObj = player;
        walker->CameraObj = pivot;
        // The hook runs after the wiring and before the first step, so a test's settings are in
        // place for the walker's first frame.
        if (tune) tune(*walker);
        engine.Step(1);
        // The view mode is kept in two places, and both are set after the first step so that
        // nothing done during it can override them.
        control->thirdPersonActive = false;
        hub->thirdperson = false;
        Settle();
    }

    // 36 frames let the body come to rest, so tests start from a standing player.
    void Settle() { Seconds(0.6f); }
    // Rounds to whole frames; a time under half a frame advances nothing.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    void Frames(int n) { engine.Step(n); }
    void Hold(KeyCode key, bool down) { Input::SetScriptedKey(key, down); }
    // Holds `key` for `s` seconds, then releases it.
    void Press(KeyCode key, float s = 1.0f / kFps) {
        Hold(key, true);
        // The default duration is one frame. A shorter one could round to none, and the key would
        // be released before any frame saw it.
        Seconds(s);
        Hold(key, false);
        // One more frame lets the game see the key released before the test goes on.
        Frames(1);
    }
    AudioClip* Clip(const char* name) {
        // 2205 samples at 22050 a second make a clip of 0.1 s.
        AudioClip* clip = AudioClip::Create(name, 2205, 1, 22050);
        return clip;
    }
    // Holds for an upright capsule of height 2; it follows the object's position and does not
    // account for a change in capsule height.
    float Feet() const { return player->transform()->position().y - 1.0f; }

    // A new fixture, and so a new engine, is made for each test; the pointers below refer to
    // objects in it and must not be kept beyond the test.
    Engine engine;
    GameObject* ground = nullptr;
    GameObject* player = nullptr;
    Rigidbody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    InputControl* input = nullptr;
    FPSPlayer* hub = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    Footsteps* steps = nullptr;
    GameObject* pivot = nullptr;
    SmoothMouseLook* look = nullptr;
    VerticalBob* vbob = nullptr;
    HorizontalBob* hbob = nullptr;
    GameObject* camera = nullptr;
    CameraControl* control = nullptr;
};

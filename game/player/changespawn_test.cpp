/*
 * Tests two small components, each in an engine of its own: a trigger volume that sets a flag on
 * the player, and a scream whose pitch follows the time scale until it removes itself. Both work
 * by stepping frames and then reading the result.
 */
#include "game/player/changespawn.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Screamslow.h"

namespace {

constexpr int kFps = 60;

// A player body moved in and out of the trigger; the hub is found through the main camera.
TEST(SpawnSwitch, ThePlayerInsideTheVolumeSelectsTheSecondSpawnSet) {
    Engine engine;
    KeyValueStore::Open("");
    GameObject* player = GameObject::Create("FPS Player");
    player->SetTag("Player");
    auto* body = player->AddComponent<Rigidbody>();
    // A kinematic body does not fall and goes just where MovePosition sends it, so the test alone
    // decides when it enters the volume.
    body->isKinematic = true;
    player->AddComponent<BoxCollider>();
    auto* hub = player->AddComponent<FPSPlayer>();
    // The hub serves only as the holder of the flag, which can be written while the component is
    // disabled.
    hub->SetEnabled(false);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->AddComponent<CameraControl>()->SetEnabled(false);
    camera->GetComponent<CameraControl>()->playerObj = player;
    GameObject* volume = GameObject::Create("Spawn switch");
    volume->transform()->SetPosition(Vector3(10, 0, 0));
    volume->AddComponent<BoxCollider>()->isTrigger = true;
    volume->AddComponent<changespawn>();
    // These steps let the volume's Start find the hub before the body moves; without it the
    // trigger would be ignored.
    engine.Step(2);
    EXPECT_FALSE(hub->spawn2);
    body->MovePosition(Vector3(10, 0, 0));
    engine.Step(5);
    EXPECT_TRUE(hub->spawn2);
    body->MovePosition(Vector3(0, 0, 0));
    engine.Step(5);
    EXPECT_FALSE(hub->spawn2);
}

TEST(Scream, FollowsTheTimeScaleAndGoesAfterTenSeconds) {
    Engine engine;
    GameObject* go = GameObject::Create("Scream");
    auto* source = go->AddComponent<AudioSource>();
    go->AddComponent<Screamslow>();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    Ref<GameObject> alive = go;
    Time::SetTimeScale(0.35f);
    engine.Step(2);
    EXPECT_FLOAT_EQ(source->pitch, 0.35f);
    Time::SetTimeScale(1.0f);
    engine.Step(9 * kFps);
    EXPECT_TRUE(alive);
    // By now 604 frames have run, a little over 10 s at 60 a second, even with the first two
    // slowed down. The check before stood at about 9 s.
    engine.Step(kFps + 2);
    EXPECT_FALSE(alive);
}

}  // namespace

/*
 * Checks when purchase locks open: one second after start for a type already owned, and on the
 * next enable for a type bought later. Each test sets an owned count on an inactive player and
 * steps the engine past the delay.
 */
#include "game/cars/VCXCarCameraConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"
#include "game/player/FPSPlayer.h"

namespace {

class CarLocks : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        // At 50 frames a second, 45 steps are 0.9 s and 55 steps are 1.1 s, on either side of the
        // one-second delay.
        o.simulatedFps = 50.0f;
        return o;
    }

    VCXCarCameraConfig* LockedHummer() {
        GameObject* car = GameObject::Create("Hummer");
        auto* config = car->AddComponent<VCXCarCameraConfig>();
        config->hummer = true;
        config->lockcar = true;
        config->hummerlock = true;
        config->sportlock = true;
        config->playerObj = player;
        return config;
    }

    void SetUp() override {
        player = GameObject::Create("Player");
        player->SetActive(false);  // only the owned counts are read
        fps = player->AddComponent<FPSPlayer>();
    }

    // Declared before the engine, so it is destroyed after it and still exists while the engine
    // shuts down.
    LogCapture log;
    Engine engine{Options()};
    GameObject* player = nullptr;
    FPSPlayer* fps = nullptr;
};

TEST_F(CarLocks, OwningTheTypeUnlocksEveryCarOfItOneSecondAfterStart) {
    fps->hummercar = 1;
    VCXCarCameraConfig* a = LockedHummer();
    VCXCarCameraConfig* b = LockedHummer();
    engine.Step(45);
    EXPECT_TRUE(a->lockcar);
    engine.Step(10);
    for (VCXCarCameraConfig* c : {a, b}) {
        EXPECT_FALSE(c->lockcar);
        EXPECT_FALSE(c->hummerlock);
        EXPECT_TRUE(c->sportlock);  // not this car's type
        EXPECT_FALSE(c->enabled());
    }
}

TEST_F(CarLocks, ACarBoughtLaterUnlocksAtTheNextEnable) {
    VCXCarCameraConfig* c = LockedHummer();
    // The delayed check has passed with nothing owned, so the component is off but init is set.
    engine.Step(60);
    EXPECT_TRUE(c->lockcar);
    EXPECT_FALSE(c->enabled());
    fps->hummercar = 1;
    engine.Step(10);
    EXPECT_TRUE(c->lockcar);  // locks change only on an enable
    c->SetEnabled(true);
    EXPECT_FALSE(c->lockcar);
    EXPECT_FALSE(c->hummerlock);
}

}  // namespace

/*
 * Drives water volumes, ladders and ledge triggers through a full player rig and checks the
 * walker's flags, speeds, health, sounds and the render settings. Each test calls Build before it
 * touches the rig, then creates its volumes and steps simulated time so that triggers and timers
 * can act. One fixture makes water and counts splash sounds; the other makes bare trigger boxes to
 * which a test adds a climb component. Timed rules are checked shortly before and shortly after
 * the moment they take effect.
 */
#include "game/player/WaterZone.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "game/player/EdgeClimbTrigger.h"
#include "game/player/EdgeClimbTriggerActivate.h"
#include "game/player/Ladder.h"
#include "game/player/PlayerRigTesting.h"
#include "game/player/TempAudioTimer.h"

namespace {

class WaterTest : public PlayerRig {
  protected:
    // A water volume from the ground up to `top`, 20 m across, centred on the player.
    WaterZone* Water(float top, const Vector3& centre = Vector3::zero) {
        GameObject* go = GameObject::Create("Water");
        go->SetTag("Water");
        // The box is centred on its object, so half of top as the height puts the bottom at 0 and
        // the surface at top: 3 gives a centre at 1.5 and a box from 0 to 3.
        go->transform()->SetPosition(Vector3(centre.x, top * 0.5f, centre.z));
        auto* box = go->AddComponent<BoxCollider>();
        box->size = Vector3(20, top, 20);
        box->isTrigger = true;
        WaterZone* zone = go->AddComponent<WaterZone>();
        zone->underwaterFogEnabled = true;
        zone->underwaterLightEnabled = true;
        Frames(1);
        return zone;
    }
    // Long enough to outlast the checks: each splash keeps its one-shot player while it sounds.
    AudioClip* SplashClip() { return AudioClip::Create("splash", 22050 * 5, 1, 22050); }
    int SplashesPlayed(AudioClip* splash) const {
        int n = 0;
        // A source counts only when it holds this very clip and sits beside a TempAudioTimer,
        // which tells one-shot players from other sources in the scene. One-shots vanish when
        // their sound ends, so this is the number still sounding, not a running total.
        for (AudioSource* s : Object::FindObjectsOfType<AudioSource>())
            if (s->clip.get() == splash && s->GetComponent<TempAudioTimer>()) ++n;
        return n;
    }
};

struct DepthCase {
    const char* name;
    float waterTop;  // the player's capsule spans 0..2, the eyes are at 1.6
    bool swimming, belowWater, holdingBreath;
};

// GoogleTest finds this overload through the type's namespace and prints a failing row by its name
// instead of as raw bytes.
void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.name;
}

class WaterDepth : public WaterTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(WaterDepth, Thresholds) {
    Build();
    // With the walker disabled, its own update cannot change the eye position or the flags between
    // the setup and the checks.
    walker->SetEnabled(false);
    WaterZone* zone = Water(GetParam().waterTop);
    // The last row's surface lies exactly at this height, so it shows that eyes level with the
    // surface already count as under water.
    walker->eyePos = Vector3(0, 1.6f, 0);
    zone->EnterWater(*capsule);
    EXPECT_TRUE(walker->inWater);
    EXPECT_EQ(walker->swimming, GetParam().swimming);
    EXPECT_EQ(walker->belowWater, GetParam().belowWater);
    EXPECT_EQ(walker->holdingBreath, GetParam().holdingBreath);
}

// Each row turns on one flag more than the row before: swimming starts between 0.9 and 1.08,
// belowWater by 1.3 and holdingBreath by 1.6. Moving a threshold past one of these heights fails
// the matching row. The names become part of the test names, so they must stay unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Water, WaterDepth,
                         ::testing::Values(DepthCase{"Wading", 0.9f, false, false, false},
                                           DepthCase{"Swimming", 1.08f, true, false, false},
                                           DepthCase{"BelowWater", 1.3f, true, true, false},
                                           DepthCase{"EyesUnder", 1.6f, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterTest, LeavingTheWaterResetsEverything) {
    Build();
    // A surface at 3 m covers the whole 2 m capsule and the eyes, so both swimming and breath
    // holding must begin.
    Water(3.0f);
    Seconds(0.5f);
    EXPECT_TRUE(walker->swimming);
    EXPECT_TRUE(walker->holdingBreath);
    // The volume ends 10 m from the centre, so x = 50 is far outside it. Transform and body are
    // moved together, so neither still holds the old place when the next physics step runs.
    player->transform()->SetPosition(Vector3(50, 1, 0));
    body->SetPosition(Vector3(50, 1, 0));
    Seconds(0.2f);
    EXPECT_FALSE(walker->inWater);
    EXPECT_FALSE(walker->swimming);
    EXPECT_FALSE(walker->holdingBreath);
    EXPECT_TRUE(walker->canWaterJump);
}

// Under water, looking level while swimming forward rises; looking 48 degrees down sinks at about 3 m/s.
TEST_F(WaterTest, LookPitchSteersTheSwim) {
    Build();
    Water(8.0f);
    // The capsule now spans 4 to 6 in water 8 m deep, which leaves room to rise or sink without
    // reaching the surface or the ground.
    player->transform()->SetPosition(Vector3(0, 5, 0));
    body->SetPosition(Vector3(0, 5, 0));
    Seconds(0.5f);
    // These are asserts because the speeds below mean nothing unless the player is really swimming
    // under water.
    ASSERT_TRUE(walker->swimming);
    ASSERT_TRUE(walker->belowWater);
    Hold(KeyCode::W, true);
    Seconds(0.5f);
    EXPECT_NEAR(body->velocity().y, 1.0f, 0.3f);
    // Negative angles look down. W stays held, so the change from rising to sinking comes from the
    // pitch alone.
    look->rotationY = -48.0f;
    Seconds(0.5f);
    EXPECT_NEAR(body->velocity().y, -3.0f, 0.3f);
}

TEST_F(WaterTest, HeldJumpOrCrouchDrivesTheSwimSpeed) {
    Build();
    Water(8.0f);
    player->transform()->SetPosition(Vector3(0, 5, 0));
    body->SetPosition(Vector3(0, 5, 0));
    Seconds(0.5f);
    Hold(KeyCode::Space, true);
    Seconds(1.0f);
    EXPECT_NEAR(walker->swimmingVerticalSpeed, 3.0f, 0.01f);
    Hold(KeyCode::Space, false);
    Hold(KeyCode::LeftControl, true);
    // The speed has to go from +3 to -3, twice the change of the first half, hence the longer
    // wait. The narrow tolerance shows that it stops at the limit rather than passing through it.
    Seconds(1.6f);
    EXPECT_NEAR(walker->swimmingVerticalSpeed, -3.0f, 0.01f);
}

// Drowning begins after two thirds of the breath; after the whole breath each tick deals drownDamage.
TEST_F(WaterTest, DrownsAfterTheBreathRunsOutAndGaspsOnSurfacing) {
    Build();
    hub->gasp = Clip("gasp");
    // The dive is set up by hand without any water, so the breath clock starts at an exactly known
    // time.
    walker->holdingBreath = true;
    walker->diveStartTime = Time::time();
    // The checks bracket each moment: drowning starts between 9.9 and 10.1 s, two thirds of a 15 s
    // breath, and the first damage falls between 14.9 and 15.1 s. A tick costs 3.5, so health goes
    // from 100 to 96.5 and, by 16.95 s, to 93.
    const float dive = walker->diveStartTime;
    while (Time::time() < dive + 9.9f) Frames(1);
    EXPECT_FALSE(walker->drowning);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
    while (Time::time() < dive + 10.1f) Frames(1);
    EXPECT_TRUE(walker->drowning);
    while (Time::time() < dive + 14.9f) Frames(1);
    EXPECT_FLOAT_EQ(hub->hitPoints, 100.0f);
    while (Time::time() < dive + 15.1f) Frames(1);
    EXPECT_FLOAT_EQ(hub->hitPoints, 96.5f);
    while (Time::time() < dive + 16.95f) Frames(1);
    EXPECT_FLOAT_EQ(hub->hitPoints, 93.0f);
    walker->holdingBreath = false;
    Frames(2);
    EXPECT_FALSE(walker->drowning);
}

TEST_F(WaterTest, JumpingInSplashesOnceWalkingInDoesNot) {
    Build();
    steps->waterLand = SplashClip();
    // Centred at z = 20 and 20 m across, the water begins at z = 10, so the player first walks
    // over dry ground and enters on foot.
    Water(1.0f, Vector3(0, 0, 20));
    Hold(KeyCode::W, true);
    Seconds(2.5f);
    EXPECT_TRUE(walker->inWater);
    EXPECT_EQ(SplashesPlayed(steps->waterLand.get()), 0);
    Hold(KeyCode::W, false);
    Hold(KeyCode::S, true);
    Seconds(3.0f);
    Hold(KeyCode::S, false);
    // If the player were still in the water here, the jump below would not be a new entry and the
    // count would prove nothing.
    ASSERT_FALSE(walker->inWater);
    // Back at the edge: a running jump into the water.
    player->transform()->SetPosition(Vector3(0, 1, 8.5f));
    // This is 1.5 m short of the water's edge, close enough for the jump to carry the player over
    // it. The half second that follows lets the player settle on the ground first.
    body->SetPosition(Vector3(0, 1, 8.5f));
    Seconds(0.5f);
    Hold(KeyCode::W, true);
    Press(KeyCode::Space);
    Seconds(1.0f);
    EXPECT_TRUE(walker->inWater);
    EXPECT_EQ(SplashesPlayed(steps->waterLand.get()), 1);
}

TEST_F(WaterTest, AWoodenCrateDroppedTwiceSplashesOnce) {
    Build();
    steps->waterLand = SplashClip();
    Water(1.0f, Vector3(0, 0, 30));
    // The crate's underside starts at 1.15, which is 0.15 above the surface, so it begins dry and
    // falls in within the 0.3 s below.
    GameObject* crate = Box("Crate", Vector3(0, 1.4f, 30), Vector3(0.5f, 0.5f, 0.5f), "Wood");
    auto* crateBody = crate->AddComponent<Rigidbody>();
    crateBody->mass = 5.0f;
    Seconds(0.3f);
    EXPECT_EQ(SplashesPlayed(steps->waterLand.get()), 1);
    // Lifted out and dropped again within 0.6 s of the first splash.
    crateBody->SetPosition(Vector3(0, 1.4f, 30));
    // Clearing the speed makes each drop start from rest, so it takes as long as the first one.
    crateBody->SetVelocity(Vector3::zero);
    Seconds(0.2f);
    EXPECT_EQ(SplashesPlayed(steps->waterLand.get()), 1);
    // Later drops splash again.
    Seconds(0.5f);
    // This drop comes 1 s after the first release (0.3 + 0.2 + 0.5), past the 0.6 s in which a
    // repeat stays silent.
    crateBody->SetPosition(Vector3(0, 1.4f, 30));
    crateBody->SetVelocity(Vector3::zero);
    Seconds(0.3f);
    EXPECT_EQ(SplashesPlayed(steps->waterLand.get()), 2);
}

TEST_F(WaterTest, UnderwaterLookStartsFromThePointBelowTheCameraAndRestoresTheScene) {
    Build();
    // Fog and ambient light get known values before the zone exists; these are what must come back
    // when the camera leaves the water.
    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
    WaterZone* zone = Water(1.0f, Vector3(0, 0, 40));
    // Disabling the control and detaching the camera keeps the rig from moving it, so the heights
    // set below hold for the frame.
    control->SetEnabled(false);
    camera->transform()->SetParent(nullptr, true);
    // The surface is at 1 m. The effects are on with the camera 0.1 above it and off at 0.3 above,
    // so the tested point lies between 0.1 and 0.3 below the camera.
    camera->transform()->SetPosition(Vector3(0, 1.1f, 40));
    Frames(1);
    EXPECT_TRUE(zone->effectsState);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), zone->underwaterFogColor);
    EXPECT_TRUE(control->viewUnderwater);
    camera->transform()->SetPosition(Vector3(0, 1.3f, 40));
    Frames(1);
    EXPECT_FALSE(zone->effectsState);
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_FALSE(control->viewUnderwater);
}

// The caustics light's cookie steps through the frames at the volume's rate while the light is on.
TEST_F(WaterTest, CausticsCycleAtTheirRate) {
    Build();
    GameObject* lightObj = GameObject::Create("Caustics");
    Light* caustics = lightObj->AddComponent<Light>();
    // Built here instead of through Water, which runs a frame before it returns: light, rate and
    // frames are all set before this zone's first update.
    GameObject* go = GameObject::Create("Water");
    go->transform()->SetPosition(Vector3(0, 0.5f, 60));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = Vector3(10, 1, 10);
    box->isTrigger = true;
    WaterZone* zone = go->AddComponent<WaterZone>();
    zone->useCausticsLight = true;
    zone->causticsLight = caustics;
    zone->fps = 10.0f;
    for (int i = 0; i < 3; ++i) zone->frames.push_back(World::current().CreateAsset<Texture2D>(2, 2));
    Frames(1);
    EXPECT_FALSE(lightObj->activeSelf()) << "hidden above water";
    lightObj->SetActive(true);
    // At 10 frames a second, 0.25 s holds two whole steps and gives index 2. Another 0.1 s makes a
    // third step, which wraps to 0 because there are three frames.
    Seconds(0.25f);
    EXPECT_EQ(zone->index, 2);
    EXPECT_EQ(caustics->cookie.get(), zone->frames[2].get());
    Seconds(0.1f);
    EXPECT_EQ(zone->index, 0);
}

// ---- ladders and ledges ----

class ClimbTest : public PlayerRig {
  protected:
    GameObject* Volume(const char* name, const Vector3& centre, const Vector3& size) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(2);
        go->transform()->SetPosition(centre);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return go;
    }
};

TEST_F(ClimbTest, LadderClimbsAndLocksTheJumpAfterDismount) {
    Build();
    // The wall behind a ladder is slippery, as the range's tower is.
    GameObject* wall = Box("Wall", Vector3(0, 5, 0.9f), Vector3(3, 10, 0.4f));
    PhysicMaterial* slippery = Resources::Load<PhysicMaterial>("Slippery");
    ASSERT_NE(slippery, nullptr);
    // The player presses against this wall during the whole climb, so friction on it would work
    // against the upward movement.
    EXPECT_FLOAT_EQ(slippery->dynamicFriction, 0.0f);
    wall->GetComponent<BoxCollider>()->material = slippery;
    // The ladder box spans z from -0.1 to 0.7, so it encloses the player's starting point and ends
    // at the wall's face.
    Volume("Ladder", Vector3(0, 5, 0.3f), Vector3(1.2f, 10, 0.8f))->AddComponent<Ladder>();
    Frames(2);
    look->rotationY = 30.0f;
    Hold(KeyCode::W, true);
    Seconds(2.0f);
    EXPECT_TRUE(walker->climbing);
    EXPECT_GT(Feet(), 1.5f);
    Hold(KeyCode::W, false);
    look->rotationY = 0.0f;
    // Step off the ladder onto the ground beside it.
    player->transform()->SetPosition(Vector3(5, 1, -2));
    body->SetPosition(Vector3(5, 1, -2));
    body->SetVelocity(Vector3::zero);
    Frames(3);
    ASSERT_FALSE(walker->climbing);
    // The clock is read up to three frames after the player left the ladder. The jump lock must
    // end between the two checks, at 0.5 and 0.7 s.
    const float off = Time::time();
    while (Time::time() < off + 0.5f) Frames(1);
    Press(KeyCode::Space);
    EXPECT_FALSE(walker->jumping) << "0.5 s after leaving the ladder";
    while (Time::time() < off + 0.7f) Frames(1);
    Press(KeyCode::Space);
    EXPECT_TRUE(walker->jumping) << "0.7 s after leaving the ladder";
}

TEST_F(ClimbTest, EdgeClimbIsSingleUseUntilReArmedByAnyObject) {
    Build();
    // The box surrounds the player's starting place, so the climb begins without any movement or
    // key.
    GameObject* edge = Volume("Edge", Vector3(0, 1, 0), Vector3(2, 2, 2));
    edge->AddComponent<EdgeClimbTrigger>();
    GameObject* rearm = Volume("Rearm", Vector3(10, 0.5f, 0), Vector3(1, 1, 1));
    rearm->AddComponent<EdgeClimbTriggerActivate>()->triggerToActivate = edge->GetComponent<BoxCollider>();
    Frames(3);
    EXPECT_TRUE(walker->climbing);
    // No key is held, so this forward input comes from the trigger.
    EXPECT_FLOAT_EQ(walker->inputY, 1.0f);
    EXPECT_GT(body->velocity().y, 0.0f);
    // At x = -10 the player is outside both volumes: leaving ends the climb, and the edge's
    // collider stays off until something enters the second box.
    player->transform()->SetPosition(Vector3(-10, 1, 0));
    body->SetPosition(Vector3(-10, 1, 0));
    Frames(3);
    EXPECT_FALSE(walker->climbing);
    EXPECT_FALSE(edge->GetComponent<BoxCollider>()->enabled());
    // A plain crate falls into the box at x = 10 while the player is 20 m away, so the re-arming
    // cannot depend on the player.
    GameObject* crate = Box("Crate", Vector3(10, 2, 0), Vector3(0.4f, 0.4f, 0.4f));
    crate->AddComponent<Rigidbody>();
    Seconds(1.0f);
    EXPECT_TRUE(edge->GetComponent<BoxCollider>()->enabled());
}

}  // namespace

/*
 * Steps the day and night cycle frame by frame and checks what it changes: light level, lamps,
 * sounds, fog, moon and the player's night flag. The fixture builds its objects by hand and keeps
 * the handler inactive, so a test first sets fields or clears references, then calls Begin to
 * choose angle and speed, then steps the engine. The last two tests load a scene instead and build
 * their own Engine. The lamp list and the render settings are static, so they are reset around
 * tests.
 */
#include "game/framework/foundation/DayNightHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/NighLight.h"
#include "game/framework/foundation/NormalMaterial.h"
#include "game/player/FPSPlayer.h"

namespace {

constexpr float kFps = 50.0f;

// A city corner: sun, camera, moon, two lamps, the two sound objects and a player's night flag.
class DayNightCycle : public ::testing::Test {
  protected:
    void SetUp() override {
        DayNightHandler::NighLightList.clear();
        RenderSettings::Reset();
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        sun->shadows = LightShadows::Soft;
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        moon = GameObject::Create("Moon");
        moon->transform()->SetPosition({0, 300, 400});
        moon->AddComponent<NormalMaterial>();
        moon2 = GameObject::Create("Moon High");
        moon2->SetActive(false);
        daySound = GameObject::Create("Day Sounds");
        nightSound = GameObject::Create("Night Sounds");
        for (int i = 0; i < 2; ++i) {
            GameObject* lamp = GameObject::Create("Lamp");
            lamps.push_back(lamp->AddComponent<NighLight>());
        }
        // The player's flag holder stays inactive: only its night field is read here.
        GameObject* player = GameObject::Create("FPS Player");
        player->SetActive(false);
        fps = player->AddComponent<FPSPlayer>();
        handlerObject = GameObject::Create("Day Night Cycle");
        handlerObject->SetActive(false);
        handler = handlerObject->AddComponent<DayNightHandler>();
        handler->sunLight = sun;
        handler->Cameramain = camera;
        handler->moonLight = moon->transform();
        handler->moon2 = moon2;
        handler->daysound = daySound;
        handler->nigtsound = nightSound;
        handler->playerObj = player;
        handler->fps = fps;
    }
    void TearDown() override { RenderSettings::Reset(); }

    // Starts the cycle. The cast cuts the angle to whole degrees, and both values have to be set
    // before activation, since the handler starts running from them.
    void Begin(float angle, float speed) {
        handler->actualCycleState = static_cast<int>(angle);
        handler->cycleSpeed = speed;
        handlerObject->SetActive(true);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't lose
    // one: 11 s gives 550 frames and 5.1 s gives 255.
    void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds * kFps + 0.5f)); }
    int LampsOn() const {
        return static_cast<int>(std::count_if(lamps.begin(), lamps.end(),
                                              [](NighLight* l) { return l->gameObject()->activeSelf(); }));
    }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    Light* sun = nullptr;
    Camera* camera = nullptr;
    GameObject* moon = nullptr;
    GameObject* moon2 = nullptr;
    GameObject* daySound = nullptr;
    GameObject* nightSound = nullptr;
    std::vector<NighLight*> lamps;
    FPSPlayer* fps = nullptr;
    GameObject* handlerObject = nullptr;
    DayNightHandler* handler = nullptr;
};

// Each frame of a burst turns 0.2°, so the tolerance of 0.25 allows one frame more or less, but
// not a missing or extra burst of 1°.
TEST_F(DayNightCycle, RunsInBurstsOfATenthOfASecondEveryFivePointOne) {
    Begin(60.0f, 10.0f);
    StepSeconds(11.0f);
    // The start burst and the bursts at 5.1 s and 10.2 s: 0.3 s of running time at 10°/s.
    EXPECT_NEAR(handler->dayNightRotation, 63.0f, 0.25f);
    EXPECT_TRUE(handler->init);
}

TEST_F(DayNightCycle, ExactlyOneEightyIsNight) {
    Begin(180.0f, 0.0f);
    engine.Step(1);
    EXPECT_TRUE(fps->night);
    EXPECT_EQ(LampsOn(), 2);
    EXPECT_EQ(camera->backgroundColor, Color(0, 0, 0, 1));
    EXPECT_EQ(sun->shadows, LightShadows::None);
}

// Speed 0 holds the angle still here and in the test above. One degree apart, they give opposite
// answers, which fixes the switch between 179 and 180.
TEST_F(DayNightCycle, JustBeforeOneEightyIsDay) {
    Begin(179.0f, 0.0f);
    engine.Step(1);
    EXPECT_FALSE(fps->night);
    EXPECT_EQ(LampsOn(), 0);
    EXPECT_EQ(camera->backgroundColor, Color(0.8f, 1, 1, 1));
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
}

struct LevelCase {
    const char* name;
    float angle;
    float startLevel;
    float expectedChange;  // per frame at 90°/s: ±1/50
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class DayNightLightLevel : public DayNightCycle, public ::testing::WithParamInterface<LevelCase> {};

// One frame at 90°/s must move the level by 0.02 in the direction the angle gives, and the sun and
// the ambient light must show the same value.
TEST_P(DayNightLightLevel, RisesToNoonAndFallsAfterIt) {
    handler->dayNightColor = GetParam().startLevel;
    Begin(GetParam().angle, 90.0f);
    engine.Step(1);
    // The clamp covers the two edge cases: 0.5 - 0.02 stays at 0.5 and 1.0 + 0.02 stays at 1.0.
    const float expected = std::clamp(GetParam().startLevel + GetParam().expectedChange, 0.5f, 1.0f);
    EXPECT_NEAR(handler->dayNightColor, expected, 1e-5f);
    EXPECT_NEAR(sun->intensity, expected, 1e-5f);
    EXPECT_NEAR(RenderSettings::ambientIntensity(), expected, 1e-5f);
}

// Exactly 90 already counts as decline. The last argument turns each case's name into the test's
// suffix, so names must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Angles, DayNightLightLevel,
                         ::testing::Values(LevelCase{"Morning", 30.0f, 0.7f, 0.02f},
                                           LevelCase{"NoonStartsTheDecline", 90.0f, 0.7f, -0.02f},
                                           LevelCase{"Evening", 150.0f, 0.7f, -0.02f},
                                           LevelCase{"NightFloor", 200.0f, 0.5f, -0.02f},
                                           LevelCase{"DaylightCeiling", 10.0f, 1.0f, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayNightCycle, LampsSwitchOncePerChangeAndSoundsSwap) {
    Begin(170.0f, 300.0f);  // 30° a burst
    StepSeconds(0.2f);      // the start burst: 200°
    EXPECT_TRUE(fps->night);
    EXPECT_EQ(LampsOn(), 2);
    EXPECT_FALSE(daySound->activeSelf());
    EXPECT_TRUE(nightSound->activeSelf());
    // A lamp switched off in the night stays off for the rest of it.
    lamps[0]->gameObject()->SetActive(false);
    StepSeconds(5.1f * 4);  // 200° → 320°
    EXPECT_TRUE(fps->night);
    EXPECT_EQ(LampsOn(), 1);
    // Two bursts carry 320° to 380°, which is 20° of the next day.
    StepSeconds(5.1f * 2);  // past 360: day
    EXPECT_FALSE(fps->night);
    EXPECT_EQ(LampsOn(), 0);
    EXPECT_TRUE(daySound->activeSelf());
    // Six bursts add 180°, back to about 200°. The lamp switched off by hand returns because a new
    // night switches the whole list.
    StepSeconds(5.1f * 6);  // night again: every lamp comes on
    EXPECT_TRUE(fps->night);
    EXPECT_EQ(LampsOn(), 2);
}

TEST_F(DayNightCycle, FogStaysWithinItsBoundsAndThickensAtNight) {
    handler->fogIntensity = 1.0f;  // steps large enough to reach both bounds
    Begin(150.0f, 900.0f);         // 90° a burst
    float highest = 0.0f;
    float lowest = 1.0f;
    // 2000 frames are 40 s, which hold eight bursts of 90°: two full turns, so fog is sampled by
    // day and by night.
    for (int i = 0; i < 2000; ++i) {
        engine.Step(1);
        const float d = RenderSettings::fogDensity();
        highest = std::max(highest, d);
        lowest = std::min(lowest, d);
    }
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(highest, 0.02f);
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
}

// The moon's height is an offset from where it was placed: 0 puts it back at y = 300, and at this
// speed one burst is enough to get there.
TEST_F(DayNightCycle, MoonRisesWithTheNightAndShowsTheHighMoon) {
    Begin(200.0f, 900.0f);
    engine.Step(1);
    EXPECT_TRUE(moon->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(handler->actualMoonYPosition, 0.0f);  // clamped at the top
    EXPECT_NEAR(moon->transform()->position().y, 300.0f, 1e-3f);
    EXPECT_TRUE(moon2->activeSelf());
    EXPECT_GT(moon->GetComponent<NormalMaterial>()->fading, 0.0f);
}

TEST_F(DayNightCycle, MoonSetsOutOfSightByDay) {
    Begin(20.0f, 10.0f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(handler->actualMoonYPosition, -500.0f);
    EXPECT_FALSE(moon->activeSelf());
}

// Without the flag, 20 s would hold four bursts of 5° and end near 120°, so an unchanged 100°
// shows that none ran.
TEST_F(DayNightCycle, StaticTimeSetInTheSceneFreezesTheCycle) {
    handler->staticTime = true;
    Begin(100.0f, 50.0f);
    StepSeconds(20.0f);
    EXPECT_FLOAT_EQ(handler->dayNightRotation, 100.0f);
    EXPECT_FALSE(moon->activeSelf());
}

// Bursts take the angle from 170° through 200° and 230° to 260°, so the change to night is handled
// with each of these references null. The missing player leaves a warning in the log.
TEST_F(DayNightCycle, MissingSceneReferencesAreSkipped) {
    LogCapture log;
    handler->sunLight = nullptr;
    handler->Cameramain = nullptr;
    handler->moonLight = nullptr;
    handler->moon2 = nullptr;
    handler->daysound = nullptr;
    handler->nigtsound = nullptr;
    handler->playerObj = nullptr;
    handler->fps = nullptr;
    Begin(170.0f, 300.0f);
    StepSeconds(12.0f);
    EXPECT_GE(handler->dayNightRotation, 180.0f);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "FPSPlayer"));
}

// playerObj is still set, so the handler can get the component from it even though that object is
// inactive.
TEST_F(DayNightCycle, ThePlayerFoundFromItsObjectAloneGetsTheFlag) {
    handler->fps = nullptr;
    Begin(180.0f, 0.0f);
    engine.Step(1);
    EXPECT_TRUE(fps->night);
}

TEST(DayNightScene, TheStreetGoesFromDayToNight) {
    Engine engine{EngineOptions{.simulatedFps = 60.0f}};
    ASSERT_TRUE(SceneManager::LoadSceneNow("daynight"));
    engine.Step(30);
    ASSERT_TRUE(DayNightHandler::Singleton);
    Light* sun = DayNightHandler::Singleton->sunLight;
    ASSERT_NE(sun, nullptr);
    EXPECT_FALSE(DayNightHandler::Singleton->IsNight());
    EXPECT_GT(sun->intensity, 0.8f);
    EXPECT_EQ(GameObject::Find("Lamp Left 1 Glow"), nullptr);
    ASSERT_TRUE(DayNightHandler::Singleton->fps);
    EXPECT_FALSE(DayNightHandler::Singleton->fps->night);
    engine.Step(60 * 15);
    EXPECT_TRUE(DayNightHandler::Singleton->IsNight());
    EXPECT_LT(sun->intensity, 0.5f);
    EXPECT_NE(GameObject::Find("Lamp Left 1 Glow"), nullptr);
    EXPECT_NE(GameObject::Find("Moon"), nullptr);
    // Found through the main camera's controller: the player's night flag follows.
    ASSERT_TRUE(DayNightHandler::Singleton->fps);
    EXPECT_TRUE(DayNightHandler::Singleton->fps->night);
    // No fixture TearDown runs here, so the static render settings are put back by hand.
    RenderSettings::Reset();
}

TEST(DayNightScene, ReloadingKeepsTheNewScenesLamps) {
    Engine engine{EngineOptions{.simulatedFps = 60.0f}};
    ASSERT_TRUE(SceneManager::LoadSceneNow("daynight"));
    engine.Step(2);
    SceneManager::LoadScene("daynight");
    engine.Step(2);
    // The old scene's handler empties the list when it goes; the new lamps must join after that.
    const auto live =
        std::count_if(DayNightHandler::NighLightList.begin(), DayNightHandler::NighLightList.end(),
                      [](const Ref<NighLight>& lamp) { return static_cast<bool>(lamp); });
    // Ten live references and a size of ten together mean no lamp was lost and no dead entry was
    // left behind.
    EXPECT_EQ(live, 10);
    EXPECT_EQ(DayNightHandler::NighLightList.size(), 10u);
    RenderSettings::Reset();
}

}  // namespace

/*
 * Steps the engine through each of the three behaviours and checks lights, height or lifetime at
 * chosen moments. The fields are set before the prop is activated, because OnEnable reads them to
 * pick its coroutine.
 */
#include "game/player/strobelight.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace {

constexpr int kFps = 60;

class PropFixture : public ::testing::Test {
  protected:
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    Engine engine;
};

TEST_F(PropFixture, ABlinkingLightAlternatesWithItsSecondLight) {
    GameObject* second = GameObject::Create("Second light");
    Light* other = second->AddComponent<Light>();
    other->SetEnabled(false);
    GameObject* prop = GameObject::Create("Beacon");
    Light* own = prop->AddComponent<Light>();
    auto* strobe = prop->AddComponent<strobelight>();
    strobe->flick = 0.5f;
    strobe->light2 = second;
    // Switching off and on again runs OnEnable once more, now with flick and light2 filled in.
    prop->SetActive(false);
    prop->SetActive(true);
    // Each check falls a quarter second away from a switch, so a frame of rounding cannot change
    // the result.
    Seconds(0.25f);
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(other->enabled());
    Seconds(0.5f);  // 0.75 s: second phase
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(other->enabled());
    Seconds(0.5f);  // 1.25 s: back to the first
    EXPECT_TRUE(own->enabled());
    EXPECT_FALSE(other->enabled());
    Seconds(0.5f);
    EXPECT_FALSE(own->enabled()) << "the blink goes on";
}

// Starting at 25 it climbs by 0.1 every 0.05 s until above 30, then comes down until below 20.
TEST_F(PropFixture, AHoveringPropBobsBetweenTwentyAndThirty) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* prop = GameObject::Create("Drone");
    prop->transform()->SetParent(holder->transform(), false);
    // x and z start away from zero so that the checks below can see them reset.
    prop->transform()->SetLocalPosition(Vector3(3, 25, 4));
    prop->SetActive(false);
    auto* strobe = prop->AddComponent<strobelight>();
    strobe->helicopter = true;
    prop->SetActive(true);
    Seconds(0.5f);
    const Vector3 p = prop->transform()->localPosition();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.z, 0.0f);
    // Ten ideal steps would reach 26; the lower limit leaves room for waits that end a frame late.
    EXPECT_GT(p.y, 25.5f);
    float lowest = 100.0f, highest = 0.0f;
    // Twenty seconds cover both turns: about 42 steps up from 26 and 104 down, some 7.3 s at 0.05
    // s each.
    for (int i = 0; i < 20 * kFps; ++i) {
        engine.Step(1);
        const float y = prop->transform()->localPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // The tolerance is just over one step, since float rounding can move a turn by one.
    EXPECT_NEAR(highest, 30.2f, 0.11f);
    EXPECT_NEAR(lowest, 19.8f, 0.11f);
}

TEST_F(PropFixture, AKnockedDownTrafficPropIsRemovedFiveSecondsLater) {
    GameObject* prop = GameObject::Create("Cone");
    Light* own = prop->AddComponent<Light>();
    auto* strobe = prop->AddComponent<strobelight>();
    strobe->objecttraffic = true;
    strobe->flick = 0.1f;
    prop->SetActive(false);
    prop->SetActive(true);
    Seconds(1.0f);
    EXPECT_TRUE(own->enabled()) << "no light animation on a traffic prop";
    // The reference turns false once the object is destroyed, whereas the raw pointer could no
    // longer be used.
    Ref<GameObject> alive = prop;
    strobe->destroyobj();
    // Checks at 4.8 s and 5.2 s, on either side of the five-second delay.
    Seconds(4.8f);
    EXPECT_TRUE(alive);
    Seconds(0.4f);
    EXPECT_FALSE(alive);
}

}  // namespace

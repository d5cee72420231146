/*
 * Drives Slider, Scrollbar and Toggle with simulated pointer input and direct calls, then checks
 * the value each ends with and what it reports. The fixture gives every test its own Engine,
 * Canvas and ValueProbe; the probe is called by method name and stores what it receives, so the
 * length of its vectors shows how often a control notified. Simulated mouse state is read during
 * an engine step, so a Step has to come between moving the pointer and checking the result.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestScene.h"

// Takes widget values by name, like the look-sensitivity sliders and the axis scroll bar.
class ValueProbe : public Behaviour {
  public:
    std::vector<float> floats;
    std::vector<bool> bools;
    void HandleInput(float v) { floats.push_back(v); }
    void SetFlag(bool b) { bools.push_back(b); }
};

// PersistentCall holds its method as a string, so both handlers are registered here to be found by
// that name.
REGISTER_COMPONENT(ValueProbe, Behaviour) {
    METHODS(HandleInput, SetFlag);
}

namespace {

PersistentCall CallOn(Object* target, const char* method) {
    PersistentCall c;
    c.target = target;
    c.method = method;
    return c;
}

class Widgets : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        probe = GameObject::Create("Probe")->AddComponent<ValueProbe>();
    }
    // Built before SetUp runs, so the canvas and probe are created while an engine exists.
    Engine engine;
    Canvas* canvas = nullptr;
    ValueProbe* probe = nullptr;
};

TEST_F(Widgets, SliderFollowsThePointerAndPassesItsValue) {
    Image* track = uitest::MakeElement<Image>("Slider", canvas->transform(), Vector2(), Vector2(200, 20));
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->minValue = 1;
    slider->maxValue = 5;
    slider->onValueChanged = {CallOn(probe, "HandleInput")};
    // The track is centred on x 640 and spans 540 to 740, so 590 is 50 / 200 = 0.25 along, and 1 +
    // 0.25 * (5 - 1) = 2.
    uitest::Mouse(Vector2(640 - 50, 360), true);  // a quarter along
    engine.Step(1);
    EXPECT_NEAR(slider->value(), 2.0f, 1e-3f);
    uitest::Mouse(Vector2(640 + 150, 360), true);  // dragged past the end
    engine.Step(1);
    uitest::Mouse(Vector2(640 + 150, 360), false);
    engine.Step(1);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    // One call for the press and one for the drag; the release at the same spot must not add a
    // third.
    ASSERT_EQ(probe->floats.size(), 2u);
    EXPECT_NEAR(probe->floats[0], 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(probe->floats[1], 5.0f);
}

TEST_F(Widgets, SliderClampsAndRoundsAndMovesItsFill) {
    Image* track = uitest::MakeElement<Image>("Slider", canvas->transform(), Vector2(), Vector2(200, 20));
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = uitest::MakeElement("Fill", track->transform(), Vector2(), Vector2());
    slider->fillRect = fill;
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    // The fill follows the rounded value: 4 / 10 = 0.4, where the raw 3.6 would give 0.36.
    EXPECT_NEAR(fill->anchorMax().x, 0.4f, 1e-5f);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->SetValue(-1, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(Widgets, ScrollbarValueZeroToOneReachesAListener) {
    RectTransform* track = uitest::MakeElement("Scrollbar", canvas->transform(), Vector2(), Vector2(400, 20));
    uitest::MakeElement<Image>("Back", track->transform(), Vector2(), Vector2(400, 20));
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetSize(0.0f);
    bar->onValueChanged = {CallOn(probe, "HandleInput")};
    // The track spans x 440 to 840, so 839 is 399 / 400 = 0.9975 along, inside the 0.01 tolerance.
    uitest::Click(engine, Vector2(640 + 200 - 1, 360));
    EXPECT_NEAR(bar->value(), 1.0f, 0.01f);
    uitest::Click(engine, Vector2(640, 360));
    EXPECT_NEAR(bar->value(), 0.5f, 0.01f);
    EXPECT_EQ(probe->floats.size(), 2u);
}

TEST_F(Widgets, ToggleFlipsAndHidesItsMark) {
    Image* box = uitest::MakeElement<Image>("Toggle", canvas->transform(), Vector2(), Vector2(40, 40));
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    Image* mark = uitest::MakeElement<Image>("Check", box->transform(), Vector2(), Vector2(20, 20));
    // The mark lies over the box's centre, where the clicks land, so it is kept out of the
    // raycast.
    mark->raycastTarget = false;
    toggle->graphic = mark;
    toggle->onValueChanged = {CallOn(probe, "SetFlag")};
    uitest::Click(engine, Vector2(640, 360));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(mark->crossFadeTint().a, 0.0f);
    uitest::Click(engine, Vector2(640, 360));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(probe->bools, (std::vector<bool>{false, true}));
}

}  // namespace

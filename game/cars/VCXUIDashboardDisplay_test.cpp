// The dashboard: its needles, and the labels it refreshes every 0.04 s.
#include "game/cars/VCXUIDashboardDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/VCXDashboardInputs.h"

namespace {

class Dashboard : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        // One step is 0.01 s, fine enough to stop just before and just after the 0.04 s refresh.
        o.simulatedFps = 100;
        return o;
    }
    Dashboard() {
        GameObject* go = GameObject::Create("Dashboard");
        inputs = go->AddComponent<VCXDashboardInputs>();
        display = go->AddComponent<VCXUIDashboardDisplay>();
        // The loop goes over pointers to the display's own references, so each assignment lands in
        // the component.
        for (Ref<Text>* label : {&display->RPMLabel, &display->KMHLabel, &display->GearLabel}) {
            Text* t = GameObject::Create("Label")->AddComponent<Text>();
            // The dash marks a label that the routine has not written yet, which a zero could not.
            t->text = "-";
            *label = t;
        }
    }
    Engine engine{Options()};
    VCXDashboardInputs* inputs = nullptr;
    VCXUIDashboardDisplay* display = nullptr;
};

// Nothing in the game writes the readings, so the labels show 0, 0 and the first gear.
TEST_F(Dashboard, TheLabelsReadZeroZeroOneAfterTheFirstRefresh) {
    engine.Step(3);  // 0.03 s
    EXPECT_EQ(display->RPMLabel->text, "-");
    // Now 0.05 s have passed, beyond the first wait.
    engine.Step(2);
    EXPECT_EQ(display->RPMLabel->text, "0");
    EXPECT_EQ(display->KMHLabel->text, "0");
    EXPECT_EQ(display->GearLabel->text, "1");
}

TEST_F(Dashboard, TheLabelsFollowTheReadingsAndShowRForANegativeGear) {
    engine.Step(5);
    // The fractions check rounding both ways: 3456.4 goes down to 3456 and 87.6 up to 88.
    inputs->RPM = 3456.4f;
    inputs->KMH = 87.6f;
    inputs->Gear = -1.0f;
    // Five steps last 0.05 s, longer than one wait, so a refresh must fall among them.
    engine.Step(5);
    EXPECT_EQ(display->RPMLabel->text, "3456");
    EXPECT_EQ(display->KMHLabel->text, "88");
    EXPECT_EQ(display->GearLabel->text, "R");
    inputs->Gear = 2.0f;
    engine.Step(5);
    EXPECT_EQ(display->GearLabel->text, "3");
}

TEST_F(Dashboard, NeedlesAreTakenAsRectanglesOrAsObjectsByKind) {
    GameObject* rpm = GameObject::Create("RPM Needle");
    auto* rpmRect = rpm->AddComponent<RectTransform>();
    GameObject* kmh = GameObject::Create("KMH Needle");
    auto* kmhRect = kmh->AddComponent<RectTransform>();
    inputs->RPMNeedle = rpm;
    inputs->KMHNeedle = kmh;
    // Called directly, with no engine step, under the default kind, which looks up the
    // RectTransform on each needle object.
    inputs->GetNeedles();
    EXPECT_EQ(inputs->RPMNeedleUI.get(), rpmRect);
    EXPECT_EQ(inputs->KMHNeedleUI.get(), kmhRect);
    EXPECT_FALSE(inputs->RPMNeedleTolv);
    // Under this kind the same objects are taken as they are, without a component lookup.
    inputs->_UIType = VCXDashboardInputs::UIType::Tolv;
    inputs->GetNeedles();
    EXPECT_EQ(inputs->RPMNeedleTolv.get(), rpm);
    EXPECT_EQ(inputs->KMHNeedleTolv.get(), kmh);
}

}  // namespace

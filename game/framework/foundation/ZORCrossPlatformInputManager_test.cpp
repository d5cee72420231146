/*
 * Checks how virtual axes and buttons are created, replaced, refused and removed by name. The
 * tests go through the static manager, mostly with the hardware input, and one repeats the basic
 * steps with the touch input. Since the manager's inputs outlive the tests, each name used here
 * has to be removed again.
 */
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/LogCapture.h"

namespace {

using Manager = ZORCrossPlatformInputManager;

class VirtualInputNames : public ::testing::Test {
  protected:
    void TearDown() override {
        // Runs over the full list after each test, so removing a name that was never registered
        // must be harmless.
        for (const char* name : {"Steer", "Throttle", "Jump", "Boost"}) {
            Manager::UnRegisterZORVirtualAxis(name);
            Manager::UnRegisterZORVirtualButton(name);
        }
    }
    Engine engine;
};

TEST_F(VirtualInputNames, UnknownAxisReadsZeroAndIsCreated) {
    EXPECT_FALSE(Manager::AxisExists("Steer"));
    EXPECT_FLOAT_EQ(Manager::GetAxis("Steer"), 0.0f);
    EXPECT_TRUE(Manager::AxisExists("Steer"));
    EXPECT_TRUE(Manager::ZORVirtualAxisReference("Steer")->matchWithInputManager);
}

TEST_F(VirtualInputNames, SettingAnUnknownNameCreatesIt) {
    Manager::SetAxisNegative("Throttle");
    EXPECT_FLOAT_EQ(Manager::GetAxisRaw("Throttle"), -1.0f);
    Manager::SetButtonDown("Jump");
    EXPECT_TRUE(Manager::ButtonExists("Jump"));
    EXPECT_TRUE(Manager::GetButton("Jump"));
}

TEST_F(VirtualInputNames, ASecondButtonOfTheSameNameIsRefused) {
    LogCapture log;
    auto first = std::make_shared<ZORVirtualButton>("Boost");
    Manager::RegisterZORVirtualButton(first);
    Manager::RegisterZORVirtualButton(std::make_shared<ZORVirtualButton>("Boost"));
    EXPECT_TRUE(
        log.Contains(LogSeverity::Error, "There is already a virtual button named Boost registered."));
    // Pressing the first button and reading through the manager shows that the refused one did not
    // take its place.
    first->Pressed();
    EXPECT_TRUE(Manager::GetButton("Boost"));
}

TEST_F(VirtualInputNames, ASecondAxisOfTheSameNameReplacesTheFirst) {
    auto first = std::make_shared<ZORVirtualAxis>("Steer");
    auto second = std::make_shared<ZORVirtualAxis>("Steer", false);
    Manager::RegisterZORVirtualAxis(first);
    Manager::RegisterZORVirtualAxis(second);
    // Only the second axis is registered, so its 0.25 must be read even though the first is given
    // 0.75 afterwards.
    second->Update(0.25f);
    first->Update(0.75f);
    EXPECT_FLOAT_EQ(Manager::GetAxis("Steer"), 0.25f);
    // Registering the axis built with false is expected to leave its name at the end of this list.
    EXPECT_EQ(Manager::activeInput->m_AlwaysUseVirtual.back(), "Steer");
}

TEST_F(VirtualInputNames, RemovingTwiceDoesNothingTheSecondTime) {
    auto axis = std::make_shared<ZORVirtualAxis>("Steer");
    Manager::RegisterZORVirtualAxis(axis);
    axis->Remove();
    // The caller's pointer keeps the axis object alive after the first removal, so this call is
    // valid and finds nothing left to remove.
    axis->Remove();
    EXPECT_FALSE(Manager::AxisExists("Steer"));
}

TEST_F(VirtualInputNames, UnregisteringAnAxisWithoutANameIsAnError) {
    LogCapture log;
    Manager::UnRegisterZORVirtualAxis("");
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "name"));
}

TEST_F(VirtualInputNames, BothInputKindsAnswerAlike) {
    Manager::SwitchActiveInputMethod(Manager::ActiveInputMethod::Touch);
    Manager::SetAxisPositive("Steer");
    EXPECT_FLOAT_EQ(Manager::GetAxis("Steer"), 1.0f);
    EXPECT_TRUE(Manager::s_TouchInput->AxisExists("Steer"));
    // Must happen before the switch back, because TearDown works on the active input and would
    // leave the touch input's axis behind.
    Manager::UnRegisterZORVirtualAxis("Steer");
    Manager::SwitchActiveInputMethod(Manager::ActiveInputMethod::Hardware);
    EXPECT_EQ(Manager::activeInput, Manager::s_HardwareInput);
}

}  // namespace

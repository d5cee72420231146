#include "game/framework/foundation/ZORVirtualButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

// Presses and releases a virtual button from its Update, frame by frame, as a widget would.
class ButtonPresser : public Behaviour {
  public:
    std::vector<std::string> script;  // per frame: "", "press", "release" or "both"
    size_t frame = 0;
    void Update() override {
        const std::string action = frame < script.size() ? script[frame] : "";
        ++frame;
        if (action == "press" || action == "both") ZORCrossPlatformInputManager::SetButtonDown("Fire");
        if (action == "release" || action == "both") ZORCrossPlatformInputManager::SetButtonUp("Fire");
    }
};

// Polls the button every frame, after the presser.
class ButtonReader : public Behaviour {
  public:
    std::string seen;  // per frame: D (down edge), U (up edge), H (held), '.' (nothing)
    void Update() override {
        std::string f;
        if (ZORCrossPlatformInputManager::GetButtonDown("Fire")) f += 'D';
        if (ZORCrossPlatformInputManager::GetButtonUp("Fire")) f += 'U';
        if (ZORCrossPlatformInputManager::GetButton("Fire")) f += 'H';
        seen += (f.empty() ? "." : f) + " ";
    }
};

REGISTER_COMPONENT(ButtonPresser, Behaviour) {}
REGISTER_COMPONENT(ButtonReader, Behaviour) {}

namespace {

struct EdgeCase {
    const char* name;
    std::vector<std::string> script;
    const char* expected;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class VirtualButtonEdges : public ::testing::TestWithParam<EdgeCase> {
  protected:
    void SetUp() override {
        ZORCrossPlatformInputManager::UnRegisterZORVirtualButton("Fire");
        GameObject* go = GameObject::Create("Controls");
        presser = go->AddComponent<ButtonPresser>();
        reader = go->AddComponent<ButtonReader>();
    }
    void TearDown() override { ZORCrossPlatformInputManager::UnRegisterZORVirtualButton("Fire"); }

    Engine engine;
    ButtonPresser* presser = nullptr;
    ButtonReader* reader = nullptr;
};

TEST_P(VirtualButtonEdges, ReportedOnTheNextFrameForOneFrame) {
    presser->script = GetParam().script;
    engine.Step(6);
    EXPECT_EQ(reader->seen, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, VirtualButtonEdges,
    ::testing::Values(
        // A press is held at once but its down edge shows only on the next frame.
        EdgeCase{"PressThenRelease", {"", "press", "", "", "release", ""}, ". H DH H . U "},
        EdgeCase{"PressAndReleaseInOneFrame", {"", "both", "", "", "", ""}, ". . DU . . . "},
        EdgeCase{"RepeatedPressKeepsItsFrame", {"press", "press", "press", "", "", ""}, "H DH H H H H "},
        EdgeCase{"ReleaseWithoutPress", {"", "release", "", "", "", ""}, ". . U . . . "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

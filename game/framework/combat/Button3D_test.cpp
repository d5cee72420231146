/*
 * Checks clicks on world buttons with box colliders, a camera and scripted mouse input. The
 * fixture sets up two buttons whose subclass counts calls to DoWhenDetected. A click takes two
 * phases, some frames with the mouse button held and then one after it is let go, because the
 * release is what triggers the ray.
 */
#include "game/framework/combat/Button3D.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"

namespace {

class CountingButton3D : public Button3D {
  public:
    int presses = 0;
    void DoWhenDetected() override { ++presses; }
};

// Two buttons side by side before a camera at the origin looking along +Z.
class WorldButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(800, 600);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        centre = Button("Play", Vector3(0, 0, 10));
        // The box is 2 wide, so around x = 5 it spans 4 to 6 and stays clear of a ray through the
        // centre.
        side = Button("Options", Vector3(5, 0, 10));
        engine.Step(1);
    }

    CountingButton3D* Button(const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = Vector3(2, 2, 1);
        auto* button = go->AddComponent<CountingButton3D>();
        button->pulsable = false;
        return button;
    }

    // (400, 300) is the middle of the 800 by 600 screen, so the ray follows the camera's axis to
    // the button at (0, 0, 10).
    void ClickAtTheCentre() {
        Input::SetScriptedMousePosition(Vector2(400, 300));
        Input::SetScriptedMouseButton(0, true);
        engine.Step(3);
        Input::SetScriptedMouseButton(0, false);
        engine.Step(1);
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    CountingButton3D* centre = nullptr;
    CountingButton3D* side = nullptr;
};

TEST_F(WorldButtons, OnlyTheButtonUnderTheMouseReactsAndOnlyOnRelease) {
    Input::SetScriptedMousePosition(Vector2(400, 300));
    Input::SetScriptedMouseButton(0, true);
    engine.Step(3);
    EXPECT_EQ(centre->presses, 0);
    Input::SetScriptedMouseButton(0, false);
    engine.Step(1);
    EXPECT_EQ(centre->presses, 1);
    EXPECT_EQ(side->presses, 0);
}

TEST_F(WorldButtons, ButtonsOfTheSameNameReactTogether) {
    // The ray still hits the centre button, but side now finds its own name on the object hit.
    side->gameObject()->SetName("Play");
    ClickAtTheCentre();
    EXPECT_EQ(centre->presses, 1);
    EXPECT_EQ(side->presses, 1);
}

TEST_F(WorldButtons, AHalfFadedButtonIgnoresTheClick) {
    centre->manual = true;
    // Below the required 1, so the method returns before it casts a ray.
    centre->fading = 0.5f;
    ClickAtTheCentre();
    EXPECT_EQ(centre->presses, 0);
}

}  // namespace

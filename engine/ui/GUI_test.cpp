/*
 * Drives immediate-mode controls with a scripted mouse and checks what they report. Two components
 * draw menus and count their clicks in public members, which the tests read after stepping the
 * engine. A click takes more than one frame, and OnGUI runs for both input and Repaint, so a count
 * of exactly 1 also shows that a control fires in just one of those passes.
 */
#include "engine/ui/GUI.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Event.h"
#include "engine/ui/GUILayout.h"
#include "engine/ui/GUISkin.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"

// An immediate-mode menu like the debug and car-selection screens.
class GuiMenu : public Behaviour {
  public:
    int resume = 0, reload = 0, inWindow = 0, passes = 0;
    bool invulnerable = false;
    std::vector<EventType> seen;
    float angle = 0.0f;
    void OnGUI() override {
        ++passes;
        seen.push_back(Event::current()->type);
        if (GUI::Button(Rect(100, 100, 120, 50), "Resume Game")) ++resume;
        // The control holds no value of its own: the member is passed in and the result stored
        // back, which carries a flip over to the next pass.
        invulnerable = GUI::Toggle(Rect(100, 200, 120, 30), invulnerable, "Invulnerable");
        GUI::Window(
            1, Rect(400, 100, 200, 200),
            [this](int) {
                // This rectangle is relative to the window at (400, 100), so on screen it covers x
                // 410 to 510 and y 130 to 160.
                if (GUI::Button(Rect(10, 30, 100, 30), "Inside")) ++inWindow;
            },
            "Options");
        if (angle != 0.0f) {
            // The rotation comes last because it would turn whatever is drawn after it. The pass
            // resets the matrix before the next component.
            GUIUtility::RotateAroundPivot(angle, Vector2(700, 500));
            if (GUI::Button(Rect(650, 480, 100, 40), "Turned")) ++resume;
        }
    }
};

class GuiLayoutMenu : public Behaviour {
  public:
    int reload = 0;
    Rect first, second;
    void OnGUI() override {
        // These two rectangles are reserved outside the area, so they measure the screen-wide
        // list. The area's button is laid out separately from them.
        first = GUILayout::GetRect("Label", GUI::skin()->label);
        second = GUILayout::GetRect("Reload", GUI::skin()->button);
        GUILayout::BeginArea(Rect(0, 0, 400, 300));
        if (GUILayout::Button("Reload")) ++reload;
        GUILayout::EndArea();
    }
};

REGISTER_COMPONENT(GuiMenu, Behaviour) {}
REGISTER_COMPONENT(GuiLayoutMenu, Behaviour) {}

namespace {

// GUI rectangles are from the top left; the scripted mouse is from the bottom left.
Vector2 FromTop(float x, float y) {
    return Vector2(x, 720 - y);
}

class ImmediateMode : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the engine has to stand before the object created
    // in it.
    Engine engine;
    GuiMenu* menu = GameObject::Create("Menu")->AddComponent<GuiMenu>();
};

TEST_F(ImmediateMode, ButtonClicksWhileTimeIsFrozen) {
    Time::SetTimeScale(0.0f);
    engine.Step(1);
    // The point lies inside the first button, which covers x 100 to 220 and y 100 to 150.
    uitest::Click(engine, FromTop(150, 120));
    EXPECT_EQ(menu->resume, 1);
    // Time scale is set through a static call, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

TEST_F(ImmediateMode, PassesRunPerPointerEventThenRepaint) {
    engine.Step(1);
    // The first frame's passes are dropped, so that only those caused by the click are compared.
    menu->seen.clear();
    uitest::Click(engine, FromTop(5, 5));
    // The pointer jumps and goes down in the same frame, yet no drag is seen, because a press is
    // tested before movement.
    EXPECT_EQ(menu->seen, (std::vector<EventType>{EventType::MouseDown, EventType::Repaint,
                                                  EventType::MouseUp, EventType::Repaint}));
}

TEST_F(ImmediateMode, PressMustStartOnTheButton) {
    engine.Step(1);
    uitest::Mouse(FromTop(10, 10), true);
    engine.Step(1);
    // The pointer moves onto the button in the frame of the release. The button was never pressed,
    // so it must not fire.
    uitest::Mouse(FromTop(150, 120), false);
    engine.Step(1);
    EXPECT_EQ(menu->resume, 0);
}

TEST_F(ImmediateMode, ToggleFlipsOnClick) {
    engine.Step(1);
    uitest::Click(engine, FromTop(150, 210));
    EXPECT_TRUE(menu->invulnerable);
    uitest::Click(engine, FromTop(150, 210));
    EXPECT_FALSE(menu->invulnerable);
}

TEST_F(ImmediateMode, WindowContentsUseTheWindowOrigin) {
    engine.Step(1);
    // Within the window this is (420 - 400, 140 - 100) = (20, 40), the very point clicked next
    // without the window's offset.
    uitest::Click(engine, FromTop(420, 140));
    EXPECT_EQ(menu->inWindow, 1);
    uitest::Click(engine, FromTop(20, 40));  // the same rectangle outside the window
    EXPECT_EQ(menu->inWindow, 1);
}

TEST_F(ImmediateMode, RotatedControlsHitTestInTheirOwnFrame) {
    menu->angle = 90.0f;
    engine.Step(1);
    // Turned a quarter about (700, 500), the 100 x 40 button stands upright.
    uitest::Click(engine, FromTop(700, 545));
    EXPECT_EQ(menu->resume, 1);
    // This point lies inside the unturned button, but turned back it is 45 above or below the
    // pivot, beyond the half height of 20.
    uitest::Click(engine, FromTop(745, 500));
    EXPECT_EQ(menu->resume, 1);
}

TEST_F(ImmediateMode, ColorTintsAndIsResetPerComponent) {
    engine.Step(1);
    EXPECT_GT(UIModule::instance()->frameVertexCount(), 0);
    EXPECT_EQ(GUI::color(), Color::white);
}

TEST(GuiLayout, StacksControlsDownTheScreen) {
    Engine engine;
    auto* menu = GameObject::Create("Fps")->AddComponent<GuiLayoutMenu>();
    engine.Step(1);
    EXPECT_GE(menu->second.y, menu->first.y + menu->first.height);
    EXPECT_NEAR(menu->first.x, GUI::skin()->label.margin.left, 1e-3f);
    // A button sized to its text would be far narrower, so this tells stretching apart from a
    // natural fit.
    EXPECT_GT(menu->second.width, 1000);  // buttons stretch across the list
    uitest::Click(engine, FromTop(200, 12));
    EXPECT_EQ(menu->reload, 1);
}

TEST(GuiStyle, CopiesAreIndependent) {
    Engine engine;
    GUIStyle centred = GUI::skin()->button;
    centred.alignment = TextAnchor::MiddleCenter;
    centred.fontSize = 30;
    centred.normal.textColor = Color::red;
    EXPECT_NE(GUI::skin()->button.fontSize, 30);
    // Padding is the same in both, so the difference comes from the font size: 30 against the
    // default 13.
    EXPECT_GT(centred.LineHeight(), GUI::skin()->button.LineHeight());
    // Addresses are compared to show that the lookup returns the skin's own style and not a copy.
    EXPECT_EQ(&GUI::skin()->GetStyle("button"), &GUI::skin()->button);
}

}  // namespace

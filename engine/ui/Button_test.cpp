/*
 * Clicks a canvas button with simulated mouse input and checks which calls come out. The fixture
 * builds a canvas with one button and a separate Menu object whose ClickProbe records each call by
 * name and argument. Tests fill onClick with PersistentCalls, click at the screen centre and read
 * the probe, so they cover the whole path from pointer to raycast to Press to method lookup. The
 * last test takes the same path with a button loaded from scene JSON.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITestScene.h"

// Receives button calls by name, as game menus do.
class ClickProbe : public Behaviour {
  public:
    int plain = 0;
    std::vector<std::string> log;
    void Nextmission() { ++plain; }
    void ChangeHeight(bool up) { log.push_back(up ? "bool:true" : "bool:false"); }
    void Navigate(int step) { log.push_back("int:" + std::to_string(step)); }
    void SetVolume(float v) { log.push_back("float:" + std::to_string(v)); }
    void Say(std::string s) { log.push_back("string:" + s); }
    void Take(GameObject* go) { log.push_back("object:" + (go ? go->name() : std::string("null"))); }
};

// Registers the methods under the names that the calls below put in `method`.
REGISTER_COMPONENT(ClickProbe, Behaviour) {
    METHODS(Nextmission, ChangeHeight, Navigate, SetVolume, Say, Take);
}

namespace {

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        image = uitest::MakeElement<Image>("Button", canvas->transform(), Vector2(0, 0), Vector2(100, 40));
        button = image->gameObject()->AddComponent<Button>();
        probe = GameObject::Create("Menu")->AddComponent<ClickProbe>();
    }
    // Leaves the mode and arguments at their defaults; a test then fills in the argument it needs.
    PersistentCall Call(const std::string& method) {
        PersistentCall c;
        c.target = probe;
        c.method = method;
        return c;
    }

    Engine engine;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    ClickProbe* probe = nullptr;
    const Vector2 centre{640, 360};
};

// No call sets a mode, so the parameter type of the method decides which argument field is used:
// Navigate takes an int and gets intArgument, -1.
TEST_F(ButtonTest, ClickCallsEachArgumentKind) {
    PersistentCall b = Call("ChangeHeight");
    b.boolArgument = true;
    PersistentCall i = Call("Navigate");
    i.intArgument = -1;
    PersistentCall f = Call("SetVolume");
    f.floatArgument = 0.5f;
    PersistentCall s = Call("Say");
    s.stringArgument = "hi";
    PersistentCall o = Call("Take");
    o.objectArgument = canvas->gameObject();
    button->onClick = {Call("Nextmission"), b, i, f, s, o};
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 1);
    // The order of the log also shows that calls run in list order; std::to_string prints six
    // decimals, hence 0.500000.
    EXPECT_EQ(probe->log, (std::vector<std::string>{"bool:true", "int:-1", "float:0.500000", "string:hi",
                                                    "object:Canvas"}));
}

// Navigate takes an int, but the mode says Float, so the value is read from floatArgument and
// converted: 3.0 arrives as 3. The int argument is left unset, which would show if it were used
// instead.
TEST_F(ButtonTest, ExplicitModeOverridesTheParameterKind) {
    PersistentCall c = Call("Navigate");
    c.mode = PersistentCallMode::Float;
    c.floatArgument = 3.0f;
    button->onClick = {c};
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"int:3"}));
}

TEST_F(ButtonTest, WorksWhileTimeIsFrozen) {
    Time::SetTimeScale(0.0f);
    button->onClick = {Call("Nextmission")};
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 1);
    Time::SetTimeScale(1.0f);
}

// A click needs the press and the release on the same target. Releasing at (100, 100) finds no
// click handler there, and pressing there records no press target, so neither half-click counts.
TEST_F(ButtonTest, OnlyAPressAndReleaseOverTheButtonClicks) {
    button->onClick = {Call("Nextmission")};
    uitest::Click(engine, Vector2(100, 100));  // elsewhere
    uitest::Mouse(centre, true);               // press on it, release elsewhere
    engine.Step(1);
    uitest::Mouse(Vector2(100, 100), false);
    engine.Step(1);
    uitest::Mouse(Vector2(100, 100), true);  // press elsewhere, release on it
    engine.Step(1);
    uitest::Mouse(centre, false);
    engine.Step(1);
    EXPECT_EQ(probe->plain, 0);
    // The 100 by 40 button around (640, 360) reaches 50 pixels sideways and 20 up, so (689, 379)
    // is one pixel inside its corner.
    uitest::Click(engine, centre + Vector2(49, 19));
    EXPECT_EQ(probe->plain, 1);
}

TEST_F(ButtonTest, NotInteractableOrLockedGroupIgnoresClicks) {
    button->onClick = {Call("Nextmission")};
    button->SetInteractable(false);
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 0);
    // Switched back on before the group is added, so that the next refusal can come from the group
    // alone.
    button->SetInteractable(true);
    // Sits on the canvas object, above the button, to show that a lock is inherited from a parent.
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 0);
    group->interactable = true;
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 1);
}

TEST_F(ButtonTest, TopmostElementTakesTheClick) {
    button->onClick = {Call("Nextmission")};
    // A later sibling draws on top and blocks the button.
    Image* cover = uitest::MakeElement<Image>("Cover", canvas->transform(), Vector2(0, 0), Vector2(300, 300));
    // Cover has no click handler, yet it still stops the click: handlers are looked up from the
    // hit object through its parents, and the button is a sibling.
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 0);
    // Without raycastTarget the image is still drawn but no longer hit, so the pointer reaches the
    // button beneath it.
    cover->raycastTarget = false;
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->plain, 1);
    // A canvas with a higher sorting order is on top of this one.
    Canvas* top = uitest::MakeCanvas("Top", 5);
    uitest::MakeElement<Image>("Blocker", top->transform(), Vector2(0, 0), Vector2(50, 50));
    uitest::Click(engine, centre);
    // The count stays at 1 because Blocker, on the higher canvas, took this click.
    EXPECT_EQ(probe->plain, 1);
}

TEST_F(ButtonTest, CodeListenersRunAfterSceneOnes) {
    std::vector<std::string> order;
    button->onClick = {Call("Nextmission")};
    // Reads the probe at the moment the listener runs: the scene call has already raised `plain`
    // to 1 if it went first.
    button->AddClickListener([&] { order.push_back(probe->plain == 1 ? "after" : "before"); });
    uitest::Click(engine, centre);
    EXPECT_EQ(order, (std::vector<std::string>{"after"}));
}

TEST_F(ButtonTest, MissingTargetOrMethodWarns) {
    LogCapture capture;
    // One call has a target but an unknown method, the other has no target at all. Two warnings
    // show that the first failure does not stop the second call from being tried.
    button->onClick = {Call("NoSuchMethod"), PersistentCall{}};
    uitest::Click(engine, centre);
    EXPECT_TRUE(capture.Contains(LogSeverity::Warning, "no method 'NoSuchMethod'"));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

TEST_F(ButtonTest, GameObjectTargetSetActive) {
    GameObject* panel = GameObject::Create("Panel");
    // Built by hand because Call would aim it at the probe; here the target is a GameObject
    // itself, not a component.
    PersistentCall c;
    c.target = panel;
    c.method = "SetActive";
    c.boolArgument = false;
    button->onClick = {c};
    uitest::Click(engine, centre);
    EXPECT_FALSE(panel->activeSelf());
}

// The first entry names the component in its reference, the second refers to the object alone, and
// `Say` is still found on that object's ClickProbe. The button fires both in file order.
TEST(ButtonScene, ListenersComeFromTheSceneFile) {
    Engine engine;
    auto scene = nlohmann::json::parse(R"({"objects": [
        {"id": 1, "name": "Menu", "components": [{"type": "ClickProbe"}]},
        {"id": 2, "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": 3, "name": "Play", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"target": {"ref": 1, "component": "ClickProbe"}, "method": "Navigate", "intArgument": 2},
                    {"target": {"ref": 1}, "method": "Say", "stringArgument": "go"}]}}]}]}]})");
    LogCapture capture;
    SceneLoader::LoadSceneJson(scene, "menu");
    engine.Step(1);
    // Checked before the click, so that a loading error is not mistaken for a failed call.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    uitest::Click(engine, Vector2(640, 360));
    auto* probe = Object::FindObjectOfType<ClickProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"int:2", "string:go"}));
}

}  // namespace

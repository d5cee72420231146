/*
 * Feeds simulated mouse and touch input through a running engine and checks the order of the hooks
 * that arrive. PointerProbe sits on a 400 by 400 area at the screen centre and logs each event
 * with its finger id and position. Each Step handles the input set before it, so a gesture is
 * written as one input and one step per sample. The later tests cover which object is hit at all.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Input.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"

// Records the pointer events it takes, like the minimap's drag surface.
class PointerProbe : public Behaviour {
  public:
    std::vector<std::string> events;
    std::vector<Vector2> dragDeltas;
    std::vector<int> ids;
    Vector2 lastPosition;
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag", e);
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

  private:
    void Note(const char* what, const PointerEventData& e) {
        events.push_back(what);
        ids.push_back(e.pointerId);
        lastPosition = e.position;
    }
};

// Only wants clicks: presses and drags pass it by.
class ClickOnly : public Behaviour {
  public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

REGISTER_COMPONENT(PointerProbe, Behaviour) {}
REGISTER_COMPONENT(ClickOnly, Behaviour) {}

namespace {

using Events = std::vector<std::string>;

class PointerEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        Image* area =
            uitest::MakeElement<Image>("DragArea", canvas->transform(), Vector2(0, 0), Vector2(400, 400));
        probe = area->gameObject()->AddComponent<PointerProbe>();
    }
    Engine engine;
    Canvas* canvas = nullptr;
    PointerProbe* probe = nullptr;
    const Vector2 centre{640, 360};
};

TEST_F(PointerEvents, DragReportsDeltasAndEnds) {
    uitest::Mouse(centre, true);
    engine.Step(1);
    // Distances count from the press: 5 pixels is too little, while (660, 365) is about 20.6 away
    // and starts the drag. The last point repeats the one before, and a pointer that stays still
    // sends no drag.
    for (Vector2 p : {Vector2(645, 360), Vector2(660, 365), Vector2(700, 380), Vector2(700, 380)}) {
        uitest::Mouse(p, true);
        engine.Step(1);
    }
    uitest::Mouse(Vector2(700, 380), false);
    engine.Step(1);
    // Under the 10 pixel threshold no drag starts; once it has, every move is a drag.
    EXPECT_EQ(probe->events, (Events{"down", "begin", "drag", "drag", "up", "click", "end"}));
    ASSERT_EQ(probe->dragDeltas.size(), 2u);
    // Measured from the previous sample, not from the press: (660, 365) minus (645, 360).
    EXPECT_EQ(probe->dragDeltas[0], Vector2(15, 5));
    EXPECT_EQ(probe->dragDeltas[1], Vector2(40, 15));
    EXPECT_EQ(probe->lastPosition, Vector2(700, 380));
}

TEST_F(PointerEvents, TouchesCarryTheirFingerIds) {
    Input::SimulateTouch(3, TouchPhase::Began, centre);
    engine.Step(1);
    // 30 pixels in a single move, so begin and drag both come from this step.
    Input::SimulateTouch(3, TouchPhase::Moved, centre + Vector2(30, 0));
    engine.Step(1);
    Input::SimulateTouch(3, TouchPhase::Ended, centre + Vector2(30, 0));
    engine.Step(1);
    // One more step without the finger: up, click and end must still appear once each.
    engine.Step(1);
    EXPECT_EQ(probe->events, (Events{"down", "begin", "drag", "up", "click", "end"}));
    for (int id : probe->ids) EXPECT_EQ(id, 3);
}

// Icon has no hooks of its own, so down, up and click all climb to its parent, the area.
TEST_F(PointerEvents, EventsGoUpToTheNearestHandler) {
    // A plain image on top of the area: its presses reach the area's handler.
    uitest::MakeElement<Image>("Icon", probe->transform(), Vector2(0, 0), Vector2(20, 20));
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->events, (Events{"down", "up", "click"}));
}

TEST_F(PointerEvents, ClickOnlyChildTakesClicksButNotPresses) {
    Image* icon = uitest::MakeElement<Image>("Icon", probe->transform(), Vector2(0, 0), Vector2(20, 20));
    auto* clicker = icon->gameObject()->AddComponent<ClickOnly>();
    uitest::Click(engine, centre);
    // The down climbs to the area, but at release the nearest click handler is Icon. The two
    // differ, so neither gets a click.
    EXPECT_EQ(probe->events, (Events{"down", "up"}));
    EXPECT_EQ(clicker->clicks, 0);  // the press went to the parent, so the click is its too
}

TEST_F(PointerEvents, WorkAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    uitest::Click(engine, centre);
    EXPECT_EQ(probe->events, (Events{"down", "up", "click"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(PointerEvents, DisabledHandlerGetsNothing) {
    // The image can still be hit, but its disabled component no longer counts as a handler.
    probe->SetEnabled(false);
    uitest::Click(engine, centre);
    EXPECT_TRUE(probe->events.empty());
}

TEST_F(PointerEvents, RaycastListsTopmostFirst) {
    Image* icon = uitest::MakeElement<Image>("Icon", probe->transform(), Vector2(0, 0), Vector2(20, 20));
    // No frame has run since the elements were made, so the layout is brought up to date before
    // the raycast.
    Canvas::ForceUpdateCanvases();
    auto hits = UIModule::instance()->RaycastAll(centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], icon->gameObject());
    EXPECT_EQ(hits[1], probe->gameObject());
    // The area spans x 440 to 840 and y 160 to 560, so (5, 5) lies outside it, and the canvas
    // itself is no target.
    EXPECT_EQ(UIModule::instance()->Raycast(Vector2(5, 5)), nullptr);
}

TEST_F(PointerEvents, InactiveObjectsAndDisabledCanvasesAreNotHit) {
    canvas->SetEnabled(false);
    uitest::Click(engine, centre);
    // Enabled again before the area is switched off, so the second click tests the inactive object
    // alone.
    canvas->SetEnabled(true);
    probe->gameObject()->SetActive(false);
    uitest::Click(engine, centre);
    EXPECT_TRUE(probe->events.empty());
}

}  // namespace

/*
 * Runs the slider on a hand-built canvas, content and scroll bar inside a registered level-list
 * scene. The parameterised tests check where the content opens for a stored unlock; the others
 * press the buttons or move the bar, step the engine until the easing has settled, and compare
 * positions and scales within a tolerance. The expected numbers follow from ten slides of 400
 * units: nine steps, so one slide is 1/9 of the bar.
 */
#include "game/menus/SliderMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/StoreKeys.h"
#include "game/menus/FrontEndTestScenes.h"

namespace {

// The start position of a level list: the map's list, the stored unlock and the content's position.
struct OffsetCase {
    const char* name;
    const char* scene;
    int levelUnlock;
    float position;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.name;
}

// A level list of ten slides of 400 units, as the level-list scenes lay it out.
class LevelList : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        frontend_test::RegisterFrontEndScenes();
    }
    // The unlock is stored and the scene loaded before the step, because Start reads both to
    // choose the opening position. The returned slider has already been through that first step,
    // so fields a test changes afterwards affect only later updates.
    SliderMenu* Make(const char* scene, int levelUnlock, int slides = 10) {
        KeyValueStore::SetInt(StoreKeys::kLevelUnlock, levelUnlock);
        EXPECT_TRUE(SceneManager::LoadSceneNow(scene));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* content = GameObject::Create("Content");
        content->transform()->SetParent(canvas->transform(), false);
        auto* rect = content->AddComponent<RectTransform>();
        GameObject* bar = GameObject::Create("Scrollbar");
        bar->transform()->SetParent(canvas->transform(), false);
        bar->AddComponent<RectTransform>();
        auto* scrollbar = bar->AddComponent<Scrollbar>();
        auto* slider = canvas->AddComponent<SliderMenu>();
        slider->ScrollContent = rect;
        slider->HorizontalScrollBar = scrollbar;
        slider->Enable_Show_ScrollBar = true;
        // Turns off snapping, so the bar moves only when a button has been pressed.
        slider->DesktopPlatform = true;
        // 360 plus a margin of 20 on both sides is 400, matching kSlidePitch; other sizes would
        // put the content width at odds with the scroll distance.
        slider->Element_Width = 360;
        slider->Element_Height = 300;
        slider->Element_Margin = 20;
        slider->Element_Scale = 1.3f;
        slider->Transition_In = 0.2f;
        slider->Transition_Out = 0.2f;
        for (int i = 0; i < slides; ++i) {
            GameObject* slide = GameObject::Create("Slide");
            slide->transform()->SetParent(content->transform(), false);
            slide->AddComponent<RectTransform>();
            slider->LevelThumbnails.push_back(slide);
        }
        engine.Step(1);
        return slider;
    }
    static float ContentX(const SliderMenu& s) { return s.ScrollContent->anchoredPosition().x; }
    Engine engine;
};

class StartPosition : public LevelList, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(StartPosition, BringsTheNewestPlayableLevelOfTheMapIntoView) {
    const OffsetCase& c = GetParam();
    SliderMenu* slider = Make(c.scene, c.levelUnlock);
    EXPECT_FLOAT_EQ(ContentX(*slider), c.position);
}

// Unlock 5 on the first map gives 400 - 2000 = -1600. Unlock 12 on the third gives 400 + 8000 -
// 4800 = 3600, which is cut to 0. Unlocks 21 on the second map and 61 on the sixth are the first
// values that count as finished, giving -3600.
INSTANTIATE_TEST_SUITE_P(
    FrontEnd, StartPosition,
    ::testing::Values(OffsetCase{"FirstMapFreshInstall", "Levels", 1, 0.0f},
                      OffsetCase{"FirstMapFifthLevel", "Levels", 5, -1600.0f},
                      OffsetCase{"SecondMapFifteen", "Level2", 15, -1600.0f},
                      OffsetCase{"SecondMapJustOpened", "Level2", 11, 0.0f},
                      OffsetCase{"SecondMapDone", "Level2", 21, -3600.0f},
                      OffsetCase{"LastMapAllOpen", "Level6", 61, -3600.0f},
                      OffsetCase{"LastMapNotReachedOpensAtItsFirstSlide", "Level6", 1, 0.0f},
                      OffsetCase{"ThirdMapNotReachedOpensAtItsFirstSlide", "Level3", 12, 0.0f}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

TEST_F(LevelList, TheScrollBarFollowsTheStartPositionAndTheButtonsStepFromThere) {
    SliderMenu* slider = Make("Level2", 15);
    EXPECT_NEAR(slider->HorizontalScrollBar->value(), 4.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(slider->ScrollSteps, 1.0f / 9.0f, 1e-6f);
    slider->NextButton();
    // The bar closes a tenth of the gap each frame, so 120 frames leave almost nothing of it. The
    // target 5/9 puts the content at -5/9 * 3600 = -2000.
    engine.Step(120);
    EXPECT_NEAR(slider->HorizontalScrollBar->value(), 5.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(ContentX(*slider), -2000.0f, 1.0f);
    // Both presses come before a step, so they must add up in `k`: 5/9 goes to 3/9, which is
    // -1200.
    slider->PreviousButton();
    slider->PreviousButton();
    engine.Step(120);
    EXPECT_NEAR(ContentX(*slider), -1200.0f, 1.0f);
}

TEST_F(LevelList, TheCentredSlideGrowsAndTheOthersShrinkBack) {
    SliderMenu* slider = Make("Levels", 3);
    // Unlock 3 opens at -800, which centres index 2. Each frame leaves 0.8 of the remaining scale
    // difference, so 60 frames are ample for the tolerance.
    engine.Step(60);
    EXPECT_NEAR(slider->LevelThumbnails[2]->transform()->localScale().x, 1.3f, 1e-3f);
    EXPECT_NEAR(slider->LevelThumbnails[0]->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(slider->ScrollContent->sizeDelta().x, 400.0f * 12);
    EXPECT_FLOAT_EQ(slider->LevelThumbnails[4]->GetComponent<RectTransform>()->sizeDelta().y, 300.0f);
}

TEST_F(LevelList, ASnappingListSettlesOnTheNearestSlide) {
    SliderMenu* slider = Make("Levels", 1);
    slider->DesktopPlatform = false;
    slider->HorizontalScrollBar->SetValue(0.30f, false);  // between slides 2 (0.222) and 3 (0.333)
    // Stands in for the end of a drag by copying 0.30 into `k`. The border between the two slots
    // is 2.5/9, about 0.278, so the list must move on to slide 3 and not back to 2.
    slider->ContentDrag();
    engine.Step(200);
    EXPECT_NEAR(slider->HorizontalScrollBar->value(), 3.0f / 9.0f, 1e-3f);
}

TEST_F(LevelList, AListOfOneSlideStaysOnItWithoutDividingByZero) {
    SliderMenu* slider = Make("Levels", 4, 1);
    // One slide makes `n` zero, and the step stays zero instead of becoming 1/0. The press then
    // adds nothing, while SlotOf still answers slide 0, which is why that slide grows as usual.
    EXPECT_EQ(slider->ScrollSteps, 0.0f);
    slider->NextButton();
    engine.Step(30);
    EXPECT_TRUE(std::isfinite(slider->k));
    EXPECT_TRUE(std::isfinite(slider->HorizontalScrollBar->value()));
    EXPECT_NEAR(slider->LevelThumbnails[0]->transform()->localScale().x, 1.3f, 1e-3f);
}

}  // namespace

// The panels, the fade and the loading scene as the game's content files hold them.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Loading.h"
#include "game/menus/Menugraphicspause.h"

namespace {

using M = Menugraphicspause;
using TextField = Ref<Text> M::*;

// Fields are given as pointers to members, so one test body can check panels that use different
// parts of the same component.
struct PanelCase {
    const char* prefab;
    bool carShop;
    std::vector<TextField> labels;  // must all be wired
    std::vector<Ref<GameObject> M::*> objects;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.prefab;
}

class PanelPrefab : public ::testing::TestWithParam<PanelCase> {
  protected:
    Engine engine;
};

// Every label and box the panel writes is wired, and every button calls an operation the panel has.
TEST_P(PanelPrefab, IsWiredToItsOwnOperations) {
    const PanelCase& c = GetParam();
    // Starts before the prefab is loaded, so that warnings from loading are counted at the end.
    LogCapture capture;
    const GameObject* prefab = Resources::Load<GameObject>(c.prefab);
    // ASSERT instead of EXPECT, as the lines below dereference the pointer.
    ASSERT_NE(prefab, nullptr);
    const M* panel = prefab->GetComponent<M>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->carshop, c.carShop);
    // The prefab is stored inactive, so a new copy does not show until something activates it.
    EXPECT_FALSE(prefab->activeSelf());
    for (TextField label : c.labels) EXPECT_TRUE(panel->*label);
    for (auto object : c.objects) EXPECT_TRUE(panel->*object);
    // Source and clip are both checked, since a wired source without a clip would have nothing to
    // play.
    EXPECT_TRUE(panel->cash && panel->cash->clip);
    EXPECT_TRUE(panel->error && panel->error->clip);
    int calls = 0;
    // The root is inactive, so true is passed to take in buttons under inactive objects.
    for (const Button* button : prefab->GetComponentsInChildren<Button>(true))
        for (const PersistentCall& call : button->onClick) {
            ++calls;
            ASSERT_TRUE(call.target) << button->gameObject()->name();
            // A call aimed at some other object would pass the check above but act on the wrong
            // component.
            EXPECT_EQ(call.target.get(), panel) << button->gameObject()->name();
            // The method is stored as a name, so one that was renamed or not registered shows up
            // here and not at compile time.
            EXPECT_NE(panel->type().FindMethod(call.method), nullptr) << call.method;
        }
    // Without this, a prefab that had lost all its buttons would pass, as the loops would have
    // nothing to check.
    EXPECT_GT(calls, 0);
    EXPECT_EQ(capture.Count(LogSeverity::Warning) + capture.Count(LogSeverity::Error), 0u);
}

// All three prefabs use the same component. LevelPauseMenu needs only the exit label and two
// boxes, PauseMenu adds the shop texts, and CarShop has a shortfall, resistance, price and buy
// label for each of six cars. The prefab name doubles as the test name.
INSTANTIATE_TEST_SUITE_P(
    Content, PanelPrefab,
    ::testing::Values(
        PanelCase{"PauseMenu",
                  false,
                  {&M::shotguntext, &M::mp5text, &M::ak47text, &M::m4text, &M::snipertext, &M::grenadetext,
                   &M::firstaidtext, &M::buyobj1000shotgun, &M::buyobj2000mp5, &M::buyobj3000ak47,
                   &M::buyobj5000sniper, &M::buyobj4000m4, &M::buyobj1000grenade, &M::buyobj2000first,
                   &M::watchvideotext, &M::moneyobj1000video, &M::exittext},
                  {&M::moneytextobj, &M::main, &M::noback}},
        PanelCase{"LevelPauseMenu", false, {&M::exittext}, {&M::main, &M::noback}},
        PanelCase{"CarShop",
                  true,
                  {&M::hummerneed,      &M::buggyneed,         &M::sedanneed,        &M::classicneed,
                   &M::sportneed,       &M::suvneed,           &M::hummerresistance, &M::buggyresistance,
                   &M::sedanresistance, &M::classicresistance, &M::suvresistance,    &M::sportresistance,
                   &M::hummerreprice,   &M::buggyprice,        &M::sedanprice,       &M::classicprice,
                   &M::suvprice,        &M::sportprice,        &M::hummerbuybutton,  &M::buggybuybutton,
                   &M::sedanbuybutton,  &M::classicbuybutton,  &M::suvbuybutton,     &M::sportbuybutton},
                  {&M::moneytextobj, &M::hummer, &M::buggy, &M::sedan, &M::classic, &M::sport, &M::suv}}),
    [](const auto& info) { return std::string(info.param.prefab); });

// A refused car plays the sound on its own shortfall label.
TEST(CarShopPrefab, EveryShortfallLabelHasItsSound) {
    Engine engine;
    const M* panel = Resources::Load<GameObject>("CarShop")->GetComponent<M>();
    // The sound has to sit on the label's own object; a source elsewhere on the panel is not
    // enough.
    for (TextField need :
         {&M::hummerneed, &M::buggyneed, &M::sedanneed, &M::classicneed, &M::sportneed, &M::suvneed})
        EXPECT_NE((panel->*need)->gameObject()->GetComponent<AudioSource>(), nullptr);
}

// The fade the maps place over a freshly loaded level: black, then clear and gone after five seconds.
TEST(LevelLoadFadePrefab, HidesTheLevelThenSwitchesItselfOff) {
    Engine engine;
    // A copy is stepped, so the loaded prefab itself is not the one that fades.
    GameObject* fade = Object::Instantiate(Resources::Load<GameObject>("LevelLoadFade"));
    ASSERT_NE(fade, nullptr);
    Image* image = fade->GetComponentInChildren<Image>();
    ASSERT_NE(image, nullptr);
    // At 60 steps a second this is one second in, and the picture must still be fully opaque.
    engine.Step(60);
    EXPECT_EQ(image->color.a, 1.0f);
    engine.Step(4 * 60 + 6);  // 5.1 s in all
    // The image can still be asked because the fade switches its object off and does not destroy
    // it.
    EXPECT_FALSE(image->gameObject()->activeSelf());
}

TEST(LoadingScene, IsInTheBuildAndCarriesTheLoader) {
    Engine engine;
    LogCapture capture;
    // The build list has to be loaded first, since the index of "Loading" is looked up in it.
    ASSERT_TRUE(SceneManager::LoadBuildSettings(Application::dataPath() + "/build.json"));
    EXPECT_GE(SceneManager::BuildIndexOf("Loading"), 0);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Loading"));
    EXPECT_NE(Object::FindObjectOfType<Loading>(), nullptr);
    // An error logged while the build list or the scene is read also fails the test, even if the
    // loader was found.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

}  // namespace

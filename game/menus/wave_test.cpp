/*
 * Runs the wave component over a table of cases. Each case stores some enemy selections, builds a
 * group with the given robot and alien flags and checks whether the group is still active once it
 * has woken. The group stays inactive until its flags are set, because Awake reads them on
 * activation.
 */
#include "game/menus/wave.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// An enemy group's flags, the stored selections, and whether the group fights.
struct GroupCase {
    const char* name;
    bool robot;
    bool alien;
    // A key left out of the map stays unset, which counts as not selected.
    std::map<std::string, int> stored;
    bool active;
};

// Makes the test framework print a failing case by its name instead of as raw bytes.
void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class EnemyGroup : public ::testing::TestWithParam<GroupCase> {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }
    Engine engine;
};

TEST_P(EnemyGroup, StaysActiveOnlyWhenItsKindIsSelected) {
    const GroupCase& c = GetParam();
    for (const auto& [key, value] : c.stored) KeyValueStore::SetInt(key, value);
    GameObject* group = GameObject::Create("Group");
    group->SetActive(false);
    auto* w = group->AddComponent<wave>();
    w->robot = c.robot;
    w->alien = c.alien;
    // Awake runs inside this call and may switch the group off again, which the next line then
    // sees.
    group->SetActive(true);
    EXPECT_EQ(group->activeSelf(), c.active);
}

// The value has to be exactly 1, hence the case that stores 2, and the alien keys decide for a
// group with both flags, hence the two RobotAlien cases.
INSTANTIATE_TEST_SUITE_P(
    LevelModes, EnemyGroup,
    ::testing::Values(GroupCase{"PlainWithEasy", false, false, {{"Easy", 1}}, true},
                      GroupCase{"PlainInSurvival", false, false, {{"Easy1", 1}}, true},
                      GroupCase{"PlainWithRobotsOnly", false, false, {{"Robot", 1}}, false},
                      GroupCase{"PlainWithAStrangeValue", false, false, {{"Easy", 2}}, false},
                      GroupCase{"RobotsChosen", true, false, {{"Robot", 1}}, true},
                      GroupCase{"RobotsInSurvival", true, false, {{"Robot1", 1}}, true},
                      GroupCase{"RobotsWithEasyOnly", true, false, {{"Easy", 1}}, false},
                      GroupCase{"AliensChosen", false, true, {{"Alien", 1}}, true},
                      GroupCase{"AliensInSurvival", false, true, {{"Alien1", 1}}, true},
                      GroupCase{
                          "AliensNotChosen", false, true, {{"Alien", 0}, {"Alien1", 0}, {"Easy", 1}}, false},
                      GroupCase{"RobotAlienGoesByAliens", true, true, {{"Robot", 1}}, false},
                      GroupCase{"RobotAlienWithAliens", true, true, {{"Alien", 1}}, true}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

}  // namespace

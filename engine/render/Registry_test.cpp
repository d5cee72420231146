/*
 * Checks that a Registry lists live entries in joining order through repeated adds and removals,
 * destruction and the closing up of holes. Objects come from a local Engine made first in each
 * test.
 */
#include "engine/render/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

std::vector<GameObject*> Make(int n) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(GameObject::Create("Item " + std::to_string(i)));
    return out;
}

TEST(Registry, ListsInTheOrderOfJoiningOnceEachAndARejoinerLast) {
    Engine engine;
    const auto items = Make(4);
    Registry<GameObject> registry;
    for (GameObject* go : items) registry.Add(go);
    // Already listed and alive, so it keeps its place and gets no second entry.
    registry.Add(items[1]);
    registry.Remove(items[2]);
    registry.Remove(items[2]);
    EXPECT_EQ(registry.Items(), (std::vector<GameObject*>{items[0], items[1], items[3]}));
    registry.Add(items[2]);
    EXPECT_EQ(registry.Items(), (std::vector<GameObject*>{items[0], items[1], items[3], items[2]}));
}

TEST(Registry, ADestroyedEntryIsLeftOutOfTheListing) {
    Engine engine;
    const auto items = Make(3);
    Registry<GameObject> registry;
    for (GameObject* go : items) registry.Add(go);
    // Destroyed without Remove: the entry stays but reads null, and Items() skips it.
    Object::DestroyImmediate(items[1]);
    EXPECT_EQ(registry.Items(), (std::vector<GameObject*>{items[0], items[2]}));
}

// Past a few leavers the listing closes the holes up; joining and leaving still find their entries after.
TEST(Registry, ManyLeaversKeepTheOrderOfTheRestAndLaterChangesStillLand) {
    Engine engine;
    const auto items = Make(400);
    Registry<GameObject> registry;
    for (GameObject* go : items) registry.Add(go);
    std::vector<GameObject*> expected;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i % 2)
            registry.Remove(items[i]);
        else
            expected.push_back(items[i]);
    }
    // 200 of 400 entries are holes, above the limit of max(64, 400 / 4) = 100, so this listing
    // closes them up and renumbers the index. The changes below depend on the new positions:
    // items[1] joins at the end, and items[2], still listed, stays put.
    EXPECT_EQ(registry.Items(), expected);
    registry.Remove(items[0]);
    registry.Add(items[1]);
    registry.Add(items[2]);
    expected.erase(expected.begin());
    expected.push_back(items[1]);
    EXPECT_EQ(registry.Items(), expected);
}

}  // namespace

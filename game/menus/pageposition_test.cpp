// The page: laid flat at one of its three spots.
#include "game/menus/pageposition.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace {

TEST(Page, LiesAtOneOfThreeSpotsAndEachIsUsed) {
    const Vector3 spots[] = {{24.105f, 11.374f, 0.0f}, {-12.56f, -15.94f, 0.0f}, {7.49f, 1.97f, -12.75f}};
    std::set<int> used;
    for (int i = 0; i < 40; ++i) {
        Engine engine;
        Random::InitState(11 + i);  // a fresh engine seeds the generator itself
        GameObject* page = GameObject::Create("Page");
        page->AddComponent<pageposition>();
        engine.Step(1);
        int at = -1;
        for (int s = 0; s < 3; ++s)
            if (Vector3::Distance(page->transform()->position(), spots[s]) < 1e-4f) at = s;
        ASSERT_NE(at, -1);
        used.insert(at);
        const Vector3 e = page->transform()->eulerAngles();
        EXPECT_NEAR(e.x, 90.0f, 0.05f);
        // Laid flat, pitch 90 takes up the yaw: the page's forward points straight down, its up along -x.
        EXPECT_NEAR(page->transform()->forward().y, -1.0f, 1e-4f);
        EXPECT_NEAR(page->transform()->up().x, -1.0f, 1e-3f);
    }
    EXPECT_EQ(used.size(), 3u);
}

}  // namespace

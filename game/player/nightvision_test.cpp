/*
 * Checks that each enabling flips the flashlight once and leaves the component disabled.
 */
#include "game/player/nightvision.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

TEST(NightVision, EveryEnablingTogglesTheLightOnce) {
    Engine engine;
    GameObject* light = GameObject::Create("Flashlight");
    light->SetActive(false);
    GameObject* button = GameObject::Create("Night vision");
    button->SetActive(false);
    auto* nv = button->AddComponent<nightvision>();
    nv->flashlight = light;
    // Activating the button fires the first OnEnable, so the flashlight has to be assigned before
    // this line.
    button->SetActive(true);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(nv->enabled()) << "switches itself off again";
    nv->SetEnabled(true);
    EXPECT_FALSE(light->activeSelf());
    nv->SetEnabled(true);
    EXPECT_TRUE(light->activeSelf());
}

}  // namespace

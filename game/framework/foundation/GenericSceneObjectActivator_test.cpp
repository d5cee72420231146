/*
 * Checks that a listed object is hidden on waking, shown while F is held and hidden again on
 * release.
 */
#include "game/framework/foundation/GenericSceneObjectActivator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"

namespace {

TEST(HeldKeyActivator, ShowsItsObjectsOnlyWhileFIsHeld) {
    Engine engine;
    Input::Reset();
    GameObject* marker = GameObject::Create("Debug Marker");
    GameObject* holder = GameObject::Create("Activator");
    // Kept off until the list is filled, since Awake hides only what is listed at that moment.
    holder->SetActive(false);
    holder->AddComponent<GenericSceneObjectActivator>()->sceneObjectsToActivateList = {marker};
    holder->SetActive(true);
    // No step has run yet, so Awake alone has hidden it.
    EXPECT_FALSE(marker->activeSelf());
    Input::SetScriptedKey(KeyCode::F, true);
    engine.Step(1);
    EXPECT_TRUE(marker->activeSelf());
    Input::SetScriptedKey(KeyCode::F, false);
    engine.Step(1);
    EXPECT_FALSE(marker->activeSelf());
    Input::Reset();
}

}  // namespace

// The walking character's key-E prompt.
#include "game/cars/VCXEnterExitPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"

// Stands in for a vehicle that would answer the prompt.
class ActListener : public Behaviour {
  public:
    int acts = 0;
    Ref<Object> from;
    // Counts calls and keeps the sender, so a test can check both how often and by whom it was
    // called.
    void Act(Ref<Object> sender) {
        ++acts;
        from = sender;
    }
};
// Registering Act by name lets SendMessage find it.
REGISTER_COMPONENT(ActListener, Behaviour) {
    METHODS(Act);
}

namespace {

class Prompt : public ::testing::Test {
  protected:
    Prompt() {
        // Input state is shared by all tests, so it is cleared here and again in the destructor.
        Input::Reset();
        walker = GameObject::Create("Walker");
        prompt = walker->AddComponent<VCXEnterExitPlayer>();
        GameObject* van = GameObject::Create("Van");
        listener = van->AddComponent<ActListener>();
        // The collider sits on a child while the listener sits on the parent, so a message arrives
        // only if it is sent to the root. The near face is at 1.5 - 0.1 = 1.4, inside the reach of
        // 2.
        GameObject* side = GameObject::Create("Van Side");
        side->transform()->SetParent(van->transform(), false);
        side->transform()->SetLocalPosition({0, 0, 1.5f});
        side->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
        engine.Step(1);
    }
    ~Prompt() override { Input::Reset(); }
    Engine engine;
    GameObject* walker = nullptr;
    VCXEnterExitPlayer* prompt = nullptr;
    ActListener* listener = nullptr;
};

TEST_F(Prompt, FacingSomethingWithinReachShowsThePromptAndEActsOnItsRoot) {
    engine.Step(1);
    EXPECT_TRUE(prompt->showGui);
    Input::SetScriptedKey(KeyCode::E, true);
    engine.Step(1);
    Input::SetScriptedKey(KeyCode::E, false);
    // A further step after the release shows that one press gives one call.
    engine.Step(1);
    EXPECT_EQ(listener->acts, 1);
    EXPECT_EQ(listener->from.get(), walker);
}

TEST_F(Prompt, OutOfReachOrTurnedAwayShowsNothing) {
    walker->transform()->SetPosition({0, 0, -1});  // 2.4 from the side
    engine.Step(1);
    EXPECT_FALSE(prompt->showGui);
    walker->transform()->SetPosition({0, 0, 0});
    // Back at the origin the side is within reach again, so only the direction can hide the
    // prompt.
    walker->transform()->SetEulerAngles({0, 180, 0});
    engine.Step(1);
    EXPECT_FALSE(prompt->showGui);
    // With no prompt showing, the key must not reach the van.
    Input::SetScriptedKey(KeyCode::E, true);
    engine.Step(1);
    EXPECT_EQ(listener->acts, 0);
}

}  // namespace

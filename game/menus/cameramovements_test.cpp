// The intro hand-over: a second after the call the intro camera is gone and the player is there.
#include "game/menus/cameramovements.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {

class Intro : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        // At 50 frames a second one step lasts 0.02 s, so the step counts below translate directly
        // into time.
        o.simulatedFps = 50;
        return o;
    }
    Intro() {
        GameObject* rig = GameObject::Create("Intro");
        intro = rig->AddComponent<cameramovements>();
        auto* screen = World::current().CreateAsset<RenderTexture>(64, 64, 24);
        // Both cameras start out on a texture, so a null target later proves that the hand-over
        // cleared it.
        for (Ref<Camera>* slot : {&intro->Camera1, &intro->Camera2}) {
            auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
            cam->targetTexture = screen;
            *slot = cam;
        }
        ears = intro->Camera1->gameObject()->AddComponent<AudioListener>();
        ears->SetEnabled(false);
        intro->CameraTV = GameObject::Create("TV Camera");
        // These parts start inactive; one that is active after the call was switched on by the
        // hand-over.
        for (Ref<GameObject>* slot :
             {&intro->Player, &intro->FpsCamera, &intro->Weapons, &intro->touchControlsPanel}) {
            *slot = GameObject::Create("Part");
            (*slot)->SetActive(false);
        }
        engine.Step(1);
    }
    // Members are initialised before the constructor body runs, so the engine exists by the time
    // the objects are created.
    Engine engine{Options()};
    cameramovements* intro = nullptr;
    AudioListener* ears = nullptr;
};

TEST_F(Intro, HandsOverOneSecondAfterTheCall) {
    intro->OnCamera();
    // 45 steps are 0.9 s, just short of the one-second delay; the 10 steps further down bring it
    // to 1.1 s, just past it.
    engine.Step(45);
    EXPECT_TRUE(intro->CameraTV->activeSelf());
    EXPECT_FALSE(intro->Player->activeSelf());
    engine.Step(10);
    EXPECT_FALSE(intro->CameraTV->activeSelf());
    for (GameObject* go :
         {intro->Player.get(), intro->FpsCamera.get(), intro->Weapons.get(), intro->touchControlsPanel.get()})
        EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(intro->Camera1->targetTexture);
    EXPECT_FALSE(intro->Camera2->targetTexture);
    EXPECT_TRUE(ears->enabled());
}

}  // namespace

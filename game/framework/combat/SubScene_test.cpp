// Sub-scene streaming: a piece exists exactly while the main camera is nearer than its loading distance.
#include "game/framework/combat/SubScene.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "game/framework/combat/SubSceneHandler.h"

namespace {

// Sets up a camera at the origin, a template named Block and a handler, so a marker's position
// gives its distance directly.
class Streaming : public ::testing::Test {
  protected:
    Streaming() {
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        piece = GameObject::Create("Block");
        // The template stays hidden, so only placed copies are active.
        piece->SetActive(false);
        // SubScene requests its template by object name, so the key has to match the name given
        // above.
        Resources::Register("Block", piece);
        GameObject::Create("SubScenes")->AddComponent<SubSceneHandler>();
    }
    SubScene* Marker(const Vector3& at) {
        GameObject* go = GameObject::Create("Marker");
        // Kept inactive until position and template are set, so that Start already sees both.
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* marker = go->AddComponent<SubScene>();
        marker->subSceneTemplate = piece;
        go->SetActive(true);
        return marker;
    }
    static bool Placed(SubScene* marker) {
        // Requires exactly one child, which would catch a piece placed twice.
        return marker->loadingState == SubScene::LoadingState::loaded && marker->lastInstacie &&
               marker->transform()->childCount() == 1;
    }

    Engine engine;
    GameObject* camera = nullptr;
    GameObject* piece = nullptr;
};

TEST_F(Streaming, LoadsAt499AndRemovesAt500) {
    SubScene* marker = Marker(Vector3(0, 0, 499));
    // Start can make the request at once, and the further frames give it time to finish.
    engine.Step(3);
    ASSERT_TRUE(Placed(marker));
    EXPECT_EQ(marker->lastInstacie->name(), "Block");
    EXPECT_TRUE(marker->lastInstacie->activeSelf());
    EXPECT_EQ(marker->lastInstacie->transform()->position(), Vector3(0, 0, 499));
    // One unit back makes the distance exactly 500, the first value that counts as out of range.
    camera->transform()->SetPosition(Vector3(0, 0, -1));
    engine.Step(2);
    EXPECT_EQ(marker->loadingState, SubScene::LoadingState::notLoaded);
    EXPECT_EQ(marker->transform()->childCount(), 0);
    camera->transform()->SetPosition(Vector3::zero);
    engine.Step(3);
    EXPECT_TRUE(Placed(marker)) << "back in range, back in the scene";
}

TEST_F(Streaming, AFarMarkerWaitsAndTwoMarkersMakeTheirOwnCopies) {
    // 800 is beyond the default loading distance of 500, while the other two markers are only 10
    // away.
    SubScene* far = Marker(Vector3(0, 0, 800));
    SubScene* a = Marker(Vector3(10, 0, 0));
    SubScene* b = Marker(Vector3(-10, 0, 0));
    engine.Step(3);
    EXPECT_EQ(far->loadingState, SubScene::LoadingState::notLoaded);
    ASSERT_TRUE(Placed(a));
    ASSERT_TRUE(Placed(b));
    // Both markers share one template, so each must own a separate copy or removing one would take
    // away the other's.
    EXPECT_NE(a->lastInstacie.get(), b->lastInstacie.get());
    // The far marker is listed too, since it registers in Start whatever its distance.
    EXPECT_EQ(SubSceneHandler::Singleton->subSceneList.size(), 3u);
}

}  // namespace

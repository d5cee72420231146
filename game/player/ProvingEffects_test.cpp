/*
 * Loads the proving scene into a real engine and tests its objects from outside: they are found by
 * name, sent messages or called directly, and checked after some frames have passed. The fixture
 * clears the stored values and the input and runs 60 frames before each test body, so the scene
 * has already started. The tests rely on the object names in the scene file, and renaming an
 * object there breaks the lookups here. Without the content folder they are skipped.
 */
#include "game/player/ProvingEffects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIText.h"
#include "game/player/BWEffect.h"
#include "game/player/DragRigidbody.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/MainMenu.h"
#include "game/player/MiniMap.h"
#include "game/player/MiniMapItem.h"
#include "game/player/MiniMapUtils.h"
#include "game/player/PostRenderer.h"
#include "game/player/VisibleBody.h"
#include "game/player/opencommode.h"
#include "game/player/opendoor.h"

namespace {

constexpr int kFps = 60;

// The proving ground as it ships, with its periphery: body, yard, effects console and minimap.
class ProvingPeriphery : public ::testing::Test {
  protected:
    // The store, the input and the time scale are reached through static functions and not through
    // the engine member, so they are reset by hand around each test.
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        Input::Reset();
        TouchInput::Reset();
        const std::string scene = Resources::ContentPath("scenes/proving.json");
        // GTEST_SKIP returns from SetUp, so the scene is not loaded and the test body does not
        // run; TearDown still does.
        if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
        ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
        engine.Step(kFps);
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
        Time::SetTimeScale(1.0f);
        KeyValueStore::Close();
    }
    // Adding 0.5 rounds to the nearest frame, so 0.2 s becomes 12 steps even if the product comes
    // out slightly below 12.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }

    Engine engine;
};

TEST_F(ProvingPeriphery, ThePlayersBodyIsASeparateAnimatedObject) {
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    auto* walker = player->GetComponent<FPSRigidBodyWalker>();
    ASSERT_TRUE(walker->VisibleBody);
    auto* body = walker->VisibleBody->GetComponent<VisibleBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform()->parent(), nullptr) << "not a child of the player";
    ASSERT_TRUE(body->AnimationComponent);
    ASSERT_TRUE(body->AnimationComponentShadow);
    // Both animation components must hold each clip; the failure message names the one that is
    // absent.
    for (const char* clip :
         {"jump", "straferight", "strafeleft", "crouchstraferight", "crouchstrafeleft", "idle2", "crouchidle",
          "walk", "run", "crouchwalk", "shoot", "reload", "reloadwalk", "changeweapon", "dead"}) {
        EXPECT_NE(body->AnimationComponent->GetClip(clip), nullptr) << clip;
        EXPECT_NE(body->AnimationComponentShadow->GetClip(clip), nullptr) << clip;
    }
    Seconds(1.0f);
    // The feet are taken as one unit below the player's position. The body is a separate object,
    // so this shows that it follows the player without being parented to it.
    const Vector3 feet = player->transform()->position() - Vector3::up * 1.0f;
    EXPECT_NEAR(Vector3::Distance(body->tempBodyPosition, feet), 0.0f, 0.1f) << "the body stands at the feet";
    EXPECT_NE(player->GetComponent<DragRigidbody>(), nullptr);
    EXPECT_NE(GameObject::Find("Look")->GetComponent<MainMenu>(), nullptr);
}

TEST_F(ProvingPeriphery, TheYardsDoorsAndDrawersAnswerTheUseMessage) {
    GameObject* door = GameObject::Find("Door");
    ASSERT_NE(door, nullptr);
    // The message carries the player as its argument here, while the objects below get an empty
    // reference and must answer as well.
    door->SendMessageUpwards("PickUpItem", Ref<Object>(GameObject::Find("FPS Player")));
    EXPECT_TRUE(door->GetComponent<opendoor>()->open);
    EXPECT_TRUE(door->GetComponent<Animation>()->IsPlaying("FPH_Door_Open"));
    Seconds(1.0f);
    EXPECT_GT(door->transform()->localEulerAngles().y, 80.0f) << "swung open";
    GameObject* locked = GameObject::Find("Locked Door");
    locked->SendMessageUpwards("PickUpItem", Ref<Object>());
    // The locked door gets the same message and must stay shut.
    EXPECT_FALSE(locked->GetComponent<opendoor>()->open);
    GameObject* drawer = GameObject::Find("FPH_Commode_002");
    drawer->SendMessageUpwards("PickUpItem", Ref<Object>());
    Seconds(1.0f);
    EXPECT_TRUE(drawer->GetComponent<opencommode>()->open);
    EXPECT_NEAR(drawer->transform()->localPosition().z, 0.38f, 0.01f) << "pulled out";
    GameObject* remote = GameObject::Find("LogHouse_RemoteControl");
    remote->SendMessageUpwards("PickUpItem", Ref<Object>());
    // The remote's first child is the object that the message must make active.
    EXPECT_TRUE(remote->transform()->GetChild(0)->gameObject()->activeSelf()) << "the picture comes on";
}

TEST_F(ProvingPeriphery, TheConsoleStepsThroughTheScreenEffects) {
    GameObject* console = GameObject::Find("Effects Console");
    ASSERT_NE(console, nullptr);
    auto* effects = console->GetComponent<ProvingEffects>();
    GameObject* cam = Camera::main()->gameObject();
    // Ten entries with a component of their own, plus bloom, which has none.
    ASSERT_EQ(effects->effectCount(), 11);
    EXPECT_EQ(effects->currentName(), "NO EFFECT");
    effects->PickUpItem(nullptr);
    EXPECT_EQ(effects->currentName(), "VIDEO TAPE");
    EXPECT_TRUE(cam->GetComponent<PostRenderer>()->enabled());
    Seconds(0.2f);
    // The index goes from 1 to 4, the fourth entry. The tape must be off again by then, since each
    // use switches the old effect off before the new one on.
    for (int i = 0; i < 3; ++i) effects->PickUpItem(nullptr);
    EXPECT_EQ(effects->currentName(), "BLACK AND WHITE");
    EXPECT_FALSE(cam->GetComponent<PostRenderer>()->enabled());
    EXPECT_TRUE(cam->GetComponent<BWEffect>()->enabled());
    Seconds(0.2f);
    // Eight more uses bring the total to twelve: eleven effects and the "none" slot make one full
    // round, which also passes through bloom.
    for (int i = 0; i < 8; ++i) effects->PickUpItem(nullptr);
    EXPECT_EQ(effects->currentName(), "NO EFFECT") << "round to none again";
    EXPECT_FALSE(cam->GetComponent<BWEffect>()->enabled());
}

TEST_F(ProvingPeriphery, TheScorePadPaysAndTheScoreLineShowsItAtOnce) {
    GameObject* pad = GameObject::Find("Score Pad");
    ASSERT_NE(pad, nullptr);
    KeyValueStore::SetInt("FREEMODE", 1);  // no per-frame rebuild: only the pop-up's refresh can show it
    // No frame is stepped between this message and the checks, so the score line must be rewritten
    // during the call itself.
    pad->SendMessageUpwards("ActivateObject");
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 10);
    EXPECT_EQ(KeyValueStore::GetInt("Gold"), 10);
    GameObject* line = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>()->GoldText.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<GUIText>()->text, "Score: 10");
}

TEST_F(ProvingPeriphery, TheMinimapMarksTheTargets) {
    auto* map = MiniMapUtils::GetMiniMap(0);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->m_Target);
    // Gives the map 14 * 60 = 840 frames to create its markers.
    Seconds(14.0f);
    int shown = 0;
    for (MiniMapItem* item : Object::FindObjectsOfType<MiniMapItem>())
        if (item->cacheItem) ++shown;
    // An item counts as shown once its cacheItem is set. The check is a lower bound, so extra
    // marked objects in the scene do not break it.
    EXPECT_GE(shown, 9) << "three targets, three crates, three doors";
}

}  // namespace

/*
 * Drives a minimap rig frame by frame and checks how it follows, turns, hides, drags, zooms, goes
 * full screen, creates items and is found by index. Most tests call Build, which assembles the
 * scene and runs one frame, then change the target or call the map, step the engine and read
 * transforms and fields back. The full-screen flag is static and the stored height outlives a map,
 * so the fixture resets both. Anything the map reads at creation has to be stored before Build.
 */
#include "game/player/MiniMap.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/MMItemInfo.h"
#include "game/player/MaskHelper.h"
#include "game/player/MiniMapItem.h"
#include "game/player/MiniMapUtils.h"

namespace {

constexpr int kFps = 60;

// A rig with its camera and interface root following a target, in the RealTime mode (no map plane).
class RigFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // The map takes its starting height from the store, so a leftover value would shift the
        // heights expected here.
        KeyValueStore::DeleteAll();
        MiniMap::isFullScreen = false;
    }
    void TearDown() override {
        // The flag belongs to the class, not to a map, so it would carry over into the next test.
        MiniMap::isFullScreen = false;
        KeyValueStore::Close();
    }
    void Build(bool smooth = true) {
        target = GameObject::Create("Player");
        rigObj = GameObject::Create("MiniMap Rig");
        rigObj->transform()->SetEulerAngles(Vector3(90, 0, 0));
        // The rig stays inactive until its fields are filled, so the map starts with its target,
        // camera and interface root in place.
        rigObj->SetActive(false);
        GameObject* camObj = GameObject::Create("MiniMap Camera");
        camObj->transform()->SetParent(rigObj->transform(), false);
        cam = camObj->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 30;
        GameObject* root = GameObject::Create("MiniMap UI");
        rootRect = root->AddComponent<RectTransform>();
        rootRect->SetSizeDelta(Vector2(200, 200));
        hide = GameObject::Create("Hide button");
        GameObject* arrow = GameObject::Create("Arrow");
        // The hiding test reads this arrow back as child 0 of the button, so it has to stay the
        // first child.
        arrow->transform()->SetParent(hide->transform(), false);
        map = rigObj->AddComponent<MiniMap>();
        map->m_Type = MiniMap::RenderType::RealTime;
        map->m_Target = target;
        map->MMCamera = cam;
        map->MMUIRoot = rootRect;
        map->hideimage = hide;
        map->SmoothRotation = smooth;
        rigObj->SetActive(true);
        engine.Step(1);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.15 s is 9 frames, even if the
    // float product falls just short of 9.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    float Yaw() const { return rigObj->transform()->eulerAngles().y; }

    Engine engine;
    GameObject* target = nullptr;
    GameObject* rigObj = nullptr;
    GameObject* hide = nullptr;
    Camera* cam = nullptr;
    RectTransform* rootRect = nullptr;
    MiniMap* map = nullptr;
};

TEST_F(RigFixture, FollowsTheTargetHighAboveIt) {
    Build();
    // The target's height of 2 counts twice, so the expected rig height is 80 + 2.5 + 4 = 86.5.
    target->transform()->SetPosition(Vector3(40, 2, -30));
    Seconds(2.0f);
    const Vector3 p = rigObj->transform()->position();
    EXPECT_NEAR(p.x, 40, 0.1f);
    EXPECT_NEAR(p.z, -30, 0.1f);
    EXPECT_NEAR(p.y, 80 + 2.5f + 4, 0.1f) << "max height + half the min height + twice the target's height";
}

TEST_F(RigFixture, TurnsWithTheHeadingAndSnapsAcrossNorth) {
    Build();
    target->transform()->SetEulerAngles(Vector3(0, 359, 0));
    Seconds(3.0f);
    EXPECT_NEAR(Yaw(), 359.0f, 0.5f);
    // The raw angles 359 and 1 differ by 358, more than half a turn, although the short way round
    // is only 2 degrees.
    target->transform()->SetEulerAngles(Vector3(0, 1, 0));
    // Within one working window the rig has snapped to 1°, never passing through the long arc.
    for (int i = 0; i < 12; ++i) {
        engine.Step(1);
        const float y = Yaw();
        EXPECT_TRUE(y < 10.0f || y > 350.0f) << "frame " << i << " yaw " << y;
    }
    EXPECT_NEAR(Yaw(), 1.0f, 0.5f);
}

TEST_F(RigFixture, EasesTurnsSmallerThanHalfATurn) {
    Build();
    target->transform()->SetEulerAngles(Vector3(0, 90, 0));
    // Nine frames are enough for the turn to begin and too few for it to finish, hence the wide
    // bounds of 1 and 89.
    Seconds(0.15f);
    EXPECT_GT(Yaw(), 1.0f);
    EXPECT_LT(Yaw(), 89.0f) << "eased, not snapped";
    Seconds(3.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 0.5f);
}

TEST_F(RigFixture, TheRigOnlyWorksInItsOnWindows) {
    Build();
    target->transform()->SetPosition(Vector3(30, 0, 0));
    int moves = 0, still = 0;
    Vector3 last = rigObj->transform()->position();
    for (int i = 0; i < 60; ++i) {
        engine.Step(1);
        const Vector3 p = rigObj->transform()->position();
        (p == last ? still : moves)++;
        last = p;
    }
    // At 60 frames a second 0.05 s is 3 frames, so about 30 of the 60 frames move and 30 rest. The
    // bound of 20 leaves room for where the windows begin and end.
    EXPECT_GT(moves, 20);
    EXPECT_GT(still, 20) << "every other 0.05 s nothing moves";
}

TEST_F(RigFixture, HidingTwiceRestoresTheMap) {
    Build();
    Transform* arrow = hide->transform()->GetChild(0);
    // The same call hides and shows: it flips hidenmap, scales the root to 0 or back to 1 and
    // turns the arrow by half a turn.
    map->hidemap();
    EXPECT_TRUE(map->hidenmap);
    EXPECT_FLOAT_EQ(rootRect->transform()->localScale().x, 0.0f);
    EXPECT_NEAR(std::abs(arrow->localEulerAngles().z - 180.0f), 0.0f, 0.01f);
    map->hidemap();
    EXPECT_FALSE(map->hidenmap);
    EXPECT_FLOAT_EQ(rootRect->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(rootRect->transform()->localScale().y, 1.0f);
    // A rotation back to zero can read as slightly above 0 or slightly below 360, so both ends of
    // the range count.
    const float z = arrow->localEulerAngles().z;
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
}

TEST_F(RigFixture, DraggingPushesTheMapOppositeAndStaysWithinItsBound) {
    Build();
    map->SetDragPosition(Vector3(10, 10, 0));
    EXPECT_EQ(map->DragOffset, Vector3::zero) << "the small map is not dragged";
    MiniMap::isFullScreen = true;
    // The map moves against the drag, with screen y driving world z. From a zero offset, 10 across
    // gives -5 and 20 up gives -7, so the two axes scale differently.
    map->SetDragPosition(Vector3(10, 20, 0));
    EXPECT_FLOAT_EQ(map->DragOffset.x, -5.0f);
    EXPECT_FLOAT_EQ(map->DragOffset.z, -7.0f);
    // Far beyond the bound on both axes, with opposite signs, so each end of the range from -1000
    // to 1000 is reached once.
    map->SetDragPosition(Vector3(100000, -100000, 0));
    EXPECT_FLOAT_EQ(map->DragOffset.x, -1000.0f);
    EXPECT_FLOAT_EQ(map->DragOffset.z, 1000.0f);
    // The offset has to come back to exactly zero, not merely close to it, as the comparison below
    // has no tolerance.
    map->GoToTarget();
    Seconds(3.0f);
    EXPECT_EQ(map->DragOffset, Vector3::zero);
}

TEST_F(RigFixture, HeightStepsAreStoredAndBounded) {
    Build();
    // 78 and 6 lie so close to the limits that one step ends on the limit itself: 80 going up, 5
    // going down.
    map->DefaultHeight = 78;
    map->ChangeHeight(true);
    EXPECT_FLOAT_EQ(map->DefaultHeight, 80.0f);
    EXPECT_FLOAT_EQ(KeyValueStore::GetFloat("MinimapCameraHeight"), 80.0f);
    map->DefaultHeight = 6;
    map->ChangeHeight(false);
    EXPECT_FLOAT_EQ(map->DefaultHeight, 5.0f);
}

TEST_F(RigFixture, TheStoredHeightIsReadAtCreationAndReachesTheCameraThroughMapSize) {
    // Has to come before Build, because the map reads the stored height when it is created.
    KeyValueStore::SetFloat("MinimapCameraHeight", 45.0f);
    Build();
    EXPECT_FLOAT_EQ(map->DefaultHeight, 45.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 30.0f) << "the frame step leaves the camera alone";
    // MapSize moves the camera only part of the way per call, so it is repeated with a frame in
    // between until the size has gone from 30 to within 0.1 of 45.
    for (int i = 0; i < 200; ++i) {
        map->MapSize();
        engine.Step(1);
    }
    EXPECT_NEAR(cam->orthographicSize, 45.0f, 0.1f);
}

TEST_F(RigFixture, FullScreenSwapsTheMaskAndTheHeight) {
    Build();
    GameObject* maskObj = GameObject::Create("Mask");
    // No field of the map is given the mask; the test only places it below the rig.
    maskObj->transform()->SetParent(rigObj->transform(), false);
    maskObj->AddComponent<Image>();
    auto* mask = maskObj->AddComponent<MaskHelper>();
    // Two separate sprites let the checks below tell by identity which mask is showing.
    mask->WorldMapMask = World::current().CreateAsset<Sprite>();
    mask->MiniMapMask = World::current().CreateAsset<Sprite>();
    // Full screen has to switch compass rotation off, and leaving it has to bring it back, so it
    // starts switched on.
    map->useCompassRotation = true;
    map->DefaultRotationCircle = true;
    map->ToggleSize();
    EXPECT_TRUE(MiniMap::isFullScreen);
    EXPECT_FLOAT_EQ(map->DefaultHeight, 80.0f);
    EXPECT_FALSE(map->useCompassRotation);
    EXPECT_EQ(maskObj->GetComponent<Image>()->sprite.get(), mask->WorldMapMask.get());
    map->ToggleSize();
    EXPECT_FALSE(MiniMap::isFullScreen);
    EXPECT_TRUE(map->useCompassRotation);
    EXPECT_EQ(maskObj->GetComponent<Image>()->sprite.get(), mask->MiniMapMask.get());
}

TEST_F(RigFixture, ANewItemIsMadeFromItsRecord) {
    Build();
    GameObject* simple = GameObject::Create("Simple item");
    simple->SetActive(false);
    simple->AddComponent<MiniMapItem>();
    map->ItemTemplateSimple = simple;
    MMItemInfo info(target->transform());
    info.Position = Vector3(3, 0, 4);
    info.Size = 18;
    info.Color = Color(0, 1, 0, 1);
    info.Interactable = true;
    map->CreateNewItem(info);
    MiniMapItem* made = nullptr;
    // The search can return the template as well, so the new item is told apart by its object.
    for (MiniMapItem* item : Object::FindObjectsOfType<MiniMapItem>(true))
        if (item->gameObject() != simple) made = item;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(made->Target.get(), target->transform());
    EXPECT_FLOAT_EQ(made->Size, 18.0f);
    EXPECT_EQ(made->IconColor, Color(0, 1, 0, 1));
    EXPECT_TRUE(made->isInteractable);
    // The record above sets no effect, so this checks the default.
    EXPECT_EQ(made->m_Effect, MiniMapItem::ItemEffect::Fade);
}

TEST_F(RigFixture, AWorldMapShowsItsTargetAsAnItemAndStaysStill) {
    // This test skips Build and wires its own rig, because the map type and the player icon have
    // to be set before the map starts.
    target = GameObject::Create("Player");
    GameObject* rig = GameObject::Create("World Rig");
    rig->SetActive(false);
    auto* world = rig->AddComponent<MiniMap>();
    world->m_Type = MiniMap::RenderType::RealTime;
    world->m_MapType = MiniMap::MapType::World;
    world->m_Target = target;
    GameObject* iconObj = GameObject::Create("Arrow");
    world->PlayerIcon = iconObj->AddComponent<Image>();
    world->MMCamera = GameObject::Create("Camera")->AddComponent<Camera>();
    rig->SetActive(true);
    // The target was created without an item, so finding one here shows that the map added it.
    auto* item = target->GetComponent<MiniMapItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Target.get(), target->transform());
    EXPECT_FALSE(iconObj->activeSelf()) << "no player arrow on a world map";
    // A following map would leave the origin within this second; the world map has to stay exactly
    // there.
    target->transform()->SetPosition(Vector3(50, 0, 50));
    Seconds(1.0f);
    EXPECT_EQ(rig->transform()->position(), Vector3::zero);
}

// The map icons find their map by number among the maps of active objects.
TEST(MiniMapLookUp, FindsTheMapsOfActiveObjectsOnlyAndForgetsDestroyedOnes) {
    Engine engine;
    GameObject* first = GameObject::Create("First Map");
    auto* a = first->AddComponent<MiniMap>();
    GameObject* second = GameObject::Create("Second Map");
    auto* b = second->AddComponent<MiniMap>();
    GameObject* asleep = GameObject::Create("Map Never Shown");
    // Switched off before the map is added, so this map's object is never active while holding it.
    asleep->SetActive(false);
    asleep->AddComponent<MiniMap>();
    engine.Step(1);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(0), a);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(1), b);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(2), nullptr) << "a map on an object never switched on";
    // An index is a place among the active maps, not a fixed number: with the first map off, the
    // second moves from 1 to 0.
    first->SetActive(false);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(0), b);
    first->SetActive(true);
    Object::Destroy(second);
    // Checked before the next frame, so a map has to drop out of the lookup as soon as its
    // destruction is requested.
    EXPECT_EQ(MiniMapUtils::GetMiniMap(1), nullptr) << "a map due to go";
    engine.Step(1);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(0), a);
    EXPECT_EQ(MiniMapUtils::GetMiniMap(1), nullptr);
    // A negative index has to be turned away before it reaches the vector.
    EXPECT_EQ(MiniMapUtils::GetMiniMap(-1), nullptr);
}

}  // namespace

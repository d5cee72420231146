/*
 * Checks when a footstep sounds, which clip set it takes and how loud it is, on a simulated player
 * rig. The cadence tests run frames and count playback starts, while the choice tests set the
 * walker's state and call FootstepSfx directly. The terrain tests build a small splat-mapped
 * ground and follow the dominant layer from the lookup to the chosen set. The last suite lets
 * bodies fall into trigger boxes and checks which layers make a bush or a fence rustle.
 */
#include "game/player/Footsteps.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Terrain.h"
#include "engine/terrain/TerrainData.h"
#include "game/player/FenceRustle.h"
#include "game/player/FoliageRustle.h"
#include "game/player/PlayerRigTesting.h"
#include "game/player/TerrainSurface.h"

namespace {

// Needs Build before GiveClips, which fills the sets through the steps pointer.
class StepTest : public PlayerRig {
  protected:
    // Short clips, so that each step's sound has ended before the next starts.
    void GiveClips() {
        // With one clip pushed into each set, a test can name the clip it expects as element 0 and
        // compare pointers; the shared name "step" would not tell the sets apart.
        for (auto* set : {&steps->dirtSteps, &steps->stoneSteps, &steps->grassSteps, &steps->gravelSteps,
                          &steps->sandSteps, &steps->woodSteps, &steps->metalSteps, &steps->defaultSteps,
                          &steps->proneSteps, &steps->climbSounds, &steps->waterSounds})
            set->push_back(Clip("step"));
    }
    // Counts the frames on which the source goes from silent to playing. Two steps whose sounds
    // overlap would show as one, so the clips have to be shorter than the gap between steps. The
    // caller holds the key down; this only runs the frames.
    int CountStepsWhileWalking(float seconds) {
        int count = 0;
        // Taken from the source rather than set to false, so a sound already running at the start
        // is not counted as a step.
        bool was = steps->aSource->isPlaying();
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            Frames(1);
            const bool now = steps->aSource->isPlaying();
            if (now && !was) ++count;
            was = now;
        }
        return count;
    }
};

// One step sound per full cycle of the vertical bob: 10 rad/s for 3 s is 4.8 cycles.
TEST_F(StepTest, OneStepPerBobCycle) {
    Build();
    GiveClips();
    steps->materialType = "Dirt";
    Hold(KeyCode::W, true);
    // 30 rad over 6.283 rad per cycle gives 4.77; the cast drops the unfinished cycle and leaves 4
    // expected steps.
    EXPECT_EQ(CountStepsWhileWalking(3.0f), static_cast<int>(10.0f * 3.0f / (2.0f * Mathf::PI)));
}

// The key goes down only after the first count, so the two zeros have separate causes: first no
// movement, then the walker's flag alone, which silences ordinary walking too.
TEST_F(StepTest, NoStepsStandingStillOrWithClimbingSoundsOff) {
    Build();
    GiveClips();
    EXPECT_EQ(CountStepsWhileWalking(2.0f), 0);
    Hold(KeyCode::W, true);
    walker->noClimbingSfx = true;
    EXPECT_EQ(CountStepsWhileWalking(2.0f), 0);
}

// ---- which set plays ----

struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // Runs after the test body's own defaults and may override them, as the landing case does with
    // landStartTime.
    std::function<void(FPSRigidBodyWalker&, Footsteps&)> set;
    // A pointer to member, because the table is built before there is a Footsteps object to point
    // into.
    std::vector<Ref<AudioClip>> Footsteps::*expected;  // null: nothing plays
    // Not read when expected is null.
    float expectedVolume;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class StepChoice : public StepTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(StepChoice, PlaysTheRightSet) {
    Build();
    GiveClips();
    // Differs from the volume of 1 that the other sets expect, so the water case shows both its
    // own setting and the halving: 0.8 * 0.5 = 0.4.
    steps->waterSoundVol = 0.8f;
    // Puts the last landing at least ten seconds back, clear of the quiet spell after a landing
    // that would otherwise mute the step.
    walker->landStartTime = -10.0f;
    GetParam().set(*walker, *steps);
    steps->FootstepSfx();
    // Must return before the comparisons below, since applying a null member pointer is undefined
    // behaviour.
    if (!GetParam().expected) {
        EXPECT_FALSE(steps->aSource->isPlaying());
        return;
    }
    // The outer parentheses are needed: indexing binds tighter than the member-pointer operator.
    EXPECT_EQ(steps->aSource->clip.get(), ((*steps).*GetParam().expected)[0].get());
    EXPECT_FLOAT_EQ(steps->aSource->volume, GetParam().expectedVolume);
    EXPECT_TRUE(steps->aSource->isPlaying());
}

// The first case sets all three flags and the second leaves out prone, which together fix the
// order prone, climbing, water. Material names are matched with their case, so "wood" gets the
// default set and not the wooden one.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepChoice,
    ::testing::Values(
        ChoiceCase{"ProneBeforeWater",
                   [](FPSRigidBodyWalker& w, Footsteps&) { w.prone = w.inWater = w.climbing = true; },
                   &Footsteps::proneSteps, 1.0f},
        ChoiceCase{"ClimbingBeforeWater",
                   [](FPSRigidBodyWalker& w, Footsteps&) { w.climbing = w.inWater = true; },
                   &Footsteps::climbSounds, 1.0f},
        ChoiceCase{"WaterHalvedUnderWater",
                   [](FPSRigidBodyWalker& w, Footsteps&) { w.inWater = w.holdingBreath = true; },
                   &Footsteps::waterSounds, 0.4f},
        ChoiceCase{"MaterialWood", [](FPSRigidBodyWalker&, Footsteps& f) { f.materialType = "Wood"; },
                   &Footsteps::woodSteps, 1.0f},
        ChoiceCase{"MaterialGravel", [](FPSRigidBodyWalker&, Footsteps& f) { f.materialType = "Gravel"; },
                   &Footsteps::gravelSteps, 1.0f},
        ChoiceCase{"LowerCaseIsDefault", [](FPSRigidBodyWalker&, Footsteps& f) { f.materialType = "wood"; },
                   &Footsteps::defaultSteps, 1.0f},
        ChoiceCase{"SilentRightAfterLanding",
                   [](FPSRigidBodyWalker& w, Footsteps& f) {
                       // Wood is audible in the MaterialWood case, so the silence here can come
                       // only from the landing time.
                       f.materialType = "Wood";
                       // Evaluated when the test body calls the lambda, so it is 0.1 s before the
                       // current game time and not before the time the table was built.
                       w.landStartTime = Time::time() - 0.1f;
                   },
                   nullptr, 0.0f},
        ChoiceCase{"SilentInTheAir",
                   [](FPSRigidBodyWalker& w, Footsteps& f) {
                       // landStartTime stays at -10 here, which leaves the grounded flag as the
                       // only cause of silence.
                       f.materialType = "Wood";
                       w.grounded = false;
                   },
                   nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The metal step has to play first so that the source holds a clip to keep. Choosing the emptied
// wood set must then neither index into it nor clear that clip.
TEST_F(StepTest, EmptySetRepeatsTheLastStep) {
    Build();
    GiveClips();
    walker->landStartTime = -10.0f;
    steps->materialType = "Metal";
    steps->FootstepSfx();
    AudioClip* metal = steps->aSource->clip.get();
    steps->woodSteps.clear();
    steps->materialType = "Wood";
    steps->FootstepSfx();
    EXPECT_EQ(steps->aSource->clip.get(), metal);
}

// ---- terrain layers ----

class TerrainSteps : public StepTest {
  protected:
    // A 10 x 10 m terrain at (100, 0, 100) with a 4 x 4 splat map; each row lists the cell's weights.
    Terrain* MakeTerrain(const std::vector<std::vector<float>>& cells, int layers) {
        // Takes 16 cells in row order, index y * 4 + x, with x along world x and y along world z.
        // Each cell must hold exactly one weight per layer, because its vector replaces the one
        // sized for the map. A cell covers 10 / 4 = 2.5 m.
        GameObject* go = GameObject::Create("Terrain");
        go->transform()->SetPosition(Vector3(100, 0, 100));
        TerrainData* data = World::current().CreateAsset<TerrainData>();
        data->SetSize(Vector3(10, 1, 10));
        data->SetSplatPrototypes(std::vector<SplatPrototype>(static_cast<size_t>(layers)));
        data->SetAlphamapResolution(4);
        TerrainData::Alphamaps maps(4, std::vector<std::vector<float>>(4, std::vector<float>(layers, 0.0f)));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) maps[y][x] = cells[static_cast<size_t>(y * 4 + x)];
        data->SetAlphamaps(0, 0, maps);
        Terrain* terrain = go->AddComponent<Terrain>();
        terrain->terrainData = data;
        return terrain;
    }
};

struct CellCase {
    const char* name;
    // World position; with the terrain's corner at 100, x = 109 is 9 m in and lies in column 3.
    Vector3 at;
    int expectedLayer;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class TerrainLookup : public TerrainSteps, public ::testing::WithParamInterface<CellCase> {};

// Layer 1 dominates column 3, layer 2 row 3; cell (1, 1) ties layers 0 and 2; cell (2, 2) is empty.
TEST_P(TerrainLookup, DominantLayer) {
    // The order of the writes matters: row 3 comes after column 3 and so owns their shared corner
    // (3, 3), and the two special cells come last.
    std::vector<std::vector<float>> cells(16, {1, 0, 0});
    for (int y = 0; y < 4; ++y) cells[static_cast<size_t>(y * 4 + 3)] = {0, 1, 0};
    for (int x = 0; x < 4; ++x) cells[static_cast<size_t>(3 * 4 + x)] = {0.2f, 0, 0.8f};
    cells[1 * 4 + 1] = {0.5f, 0, 0.5f};
    // With no weight above zero there is no real winner, and the lookup has to answer layer 0
    // instead of an invalid index.
    cells[2 * 4 + 2] = {0, 0, 0};
    Terrain* terrain = MakeTerrain(cells, 3);
    const Vector3 at = GetParam().at;
    // The same answer is asked for twice, once from the position alone and once with the terrain
    // handed in, so the two routes cannot drift apart.
    EXPECT_EQ(TerrainSurface::GetMainTexture(at), GetParam().expectedLayer);
    EXPECT_EQ(TerrainSurface::DominantLayer(TerrainSurface::TextureMixOn(*terrain, at)),
              GetParam().expectedLayer);
    // One weight per layer is expected even for positions outside the terrain.
    EXPECT_EQ(TerrainSurface::GetTextureMix(at).size(), 3u);
}

// For the tie, 103 is 3 m in on both axes and falls in cell (1, 1). Points outside are clamped on
// each axis separately: (150, 150) ends in cell (3, 3), which row 3 gave to layer 2, while x = 40
// with z = 101 ends in cell (0, 0), layer 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, TerrainLookup,
    ::testing::Values(CellCase{"Corner", Vector3(100.5f, 0, 100.5f), 0},
                      CellCase{"LastColumn", Vector3(109.0f, 0, 101.0f), 1},
                      CellCase{"LastRow", Vector3(101.0f, 0, 109.0f), 2},
                      CellCase{"TieGoesToTheLowerLayer", Vector3(103.0f, 0, 103.0f), 0},
                      CellCase{"AllZeroIsLayerZero", Vector3(105.5f, 0, 105.5f), 0},
                      CellCase{"FarEdgeReadsTheLastCell", Vector3(110.0f, 0, 101.0f), 1},
                      CellCase{"BeyondTheFarEdgeIsClamped", Vector3(150.0f, 0, 150.0f), 2},
                      CellCase{"WestOfTheTerrainIsClamped", Vector3(40.0f, 0, 101.0f), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainSteps, TerrainLayersChooseTheStepSet) {
    std::vector<std::vector<float>> cells(16, {1, 0});
    // Layer 1 covers columns 2 and 3, the half from 5 m on.
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) cells[static_cast<size_t>(y * 4 + x)] = {0, 1};
    // Built before the player, because the step component picks up its terrain during start-up.
    MakeTerrain(cells, 2);
    Build();
    GiveClips();
    steps->onTerrain = true;
    steps->grassTerrainIndex1 = 0;
    // No layer has the number -1, so stone, gravel and sand cannot claim layer 0 or 1 through
    // these indices.
    steps->stoneTerrainIndex1 = -1;
    steps->gravelTerrainIndex1 = -1;
    steps->sandTerrainIndex1 = -1;
    steps->dirtTerrainIndex1 = 1;
    walker->landStartTime = -10.0f;
    player->transform()->SetPosition(Vector3(101, 1, 101));
    steps->FootstepSfx();
    EXPECT_EQ(steps->terrainIndex, 0);
    EXPECT_EQ(steps->aSource->clip.get(), steps->grassSteps[0].get());
    // 8 m in is column 3, so the same component must switch from grass to dirt on its next step
    // without a restart.
    player->transform()->SetPosition(Vector3(108, 1, 101));
    steps->FootstepSfx();
    EXPECT_EQ(steps->terrainIndex, 1);
    EXPECT_EQ(steps->aSource->clip.get(), steps->dirtSteps[0].get());
}

// With the default indices every layer 0 is dirt, every other layer the default set.
TEST_F(TerrainSteps, DefaultIndicesMakeLayerZeroDirt) {
    std::vector<std::vector<float>> cells(16, {1, 0});
    for (int y = 0; y < 4; ++y) cells[static_cast<size_t>(y * 4 + 3)] = {0, 1};
    MakeTerrain(cells, 2);
    Build();
    GiveClips();
    steps->onTerrain = true;
    walker->landStartTime = -10.0f;
    player->transform()->SetPosition(Vector3(101, 1, 101));
    steps->FootstepSfx();
    EXPECT_EQ(steps->aSource->clip.get(), steps->dirtSteps[0].get());
    // 9 m in is column 3, the only one where layer 1 dominates.
    player->transform()->SetPosition(Vector3(109, 1, 101));
    steps->FootstepSfx();
    EXPECT_EQ(steps->aSource->clip.get(), steps->defaultSteps[0].get());
}

// A world shift that moves the terrain after start-up: the lookup follows the terrain where it is now.
TEST_F(TerrainSteps, LookupFollowsAMovedTerrain) {
    std::vector<std::vector<float>> cells(16, {1, 0});
    for (int y = 0; y < 4; ++y) cells[static_cast<size_t>(y * 4 + 3)] = {0, 1};
    Terrain* terrain = MakeTerrain(cells, 2);
    Build();
    // Stops the test if start-up found no terrain or another one, since the move below would then
    // prove nothing.
    ASSERT_EQ(steps->terrain.get(), terrain);
    EXPECT_EQ(steps->GetTerrainTextureIndex(Vector3(109, 0, 101)), 1);
    terrain->transform()->SetPosition(Vector3(-600, 0, 100));
    // -591 is again 9 m from the terrain's corner and so in column 3. Measured from the old corner
    // at 100 it would be clamped to column 0 and give layer 0.
    EXPECT_EQ(steps->GetTerrainTextureIndex(Vector3(-591, 0, 101)), 1);
    // The lookup itself refreshes the stored position; nothing else runs between the move and this
    // check.
    EXPECT_EQ(steps->terrainPos, Vector3(-600, 0, 100));
}

}  // namespace

namespace {

struct RustleCase {
    const char* name;
    int layer;
    bool heard;
};

void PrintTo(const RustleCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses the plain rig, as no step clips are needed.
class Rustles : public PlayerRig, public ::testing::WithParamInterface<RustleCase> {};

// Bushes and fences rustle for the player (layer 11) and characters (13), not for other objects.
TEST_P(Rustles, ByLayer) {
    Build();
    // Three seconds long, so a rustle started during the one-second run is still playing when it
    // is counted.
    steps->foliageRustles.push_back(AudioClip::Create("leaves", 22050 * 3, 1, 22050));
    GameObject* bush = Box("Bush", Vector3(30, 1, 0), Vector3(2, 2, 2));
    // As triggers the boxes report the contact but let the body fall through.
    bush->GetComponent<BoxCollider>()->isTrigger = true;
    auto* foliage = bush->AddComponent<FoliageRustle>();
    GameObject* fence = Box("Fence", Vector3(-30, 1, 0), Vector3(2, 2, 2));
    fence->GetComponent<BoxCollider>()->isTrigger = true;
    AudioClip* rattle = AudioClip::Create("rattle", 22050 * 3, 1, 22050);
    fence->AddComponent<FenceRustle>()->fenceRustles.push_back(rattle);
    // Gives the new components their start-up frames before anything reaches them.
    Frames(2);
    for (float x : {30.0f, -30.0f}) {
        // Starts above the trigger and has to fall into it, so the run below must last long enough
        // for the fall. The two places are 60 m apart, which keeps each mover to its own box.
        GameObject* mover = Box("Mover", Vector3(x, 5, 0), Vector3(0.5f, 0.5f, 0.5f));
        mover->SetLayer(GetParam().layer);
        mover->AddComponent<Rigidbody>();
    }
    Seconds(1.0f);
    EXPECT_EQ(foliage->rustleFx->playingOneShots() > 0, GetParam().heard);
    // The fence's sound is found by its clip among all sources in the world. One body passing
    // through must leave exactly one such source, not one per contact.
    int rattles = 0;
    for (AudioSource* s : Object::FindObjectsOfType<AudioSource>())
        if (s->clip.get() == rattle) ++rattles;
    EXPECT_EQ(rattles, GetParam().heard ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, Rustles,
                         ::testing::Values(RustleCase{"Player", 11, true}, RustleCase{"Character", 13, true},
                                           RustleCase{"ThrownObject", 0, false},
                                           RustleCase{"Car", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Loads the generated city and checks it as the game's parts would meet it: objects found by name,
 * links between components, lanes, pedestrian points, colliders and navigation. The CityScene
 * tests load the full sandbox scene from the content folder, are skipped where that is absent, and
 * share a navigation cache on disk. The CityGenerator tests build a small city from parameters
 * written here, which lets them compare two builds, feed in a bad value and watch a first bake.
 * Each loaded city lives in its own Engine, so nothing but the cache folder and the progress
 * record passes from one load to another.
 */
#include "game/city/CityGenerator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/city/pedestrians/IndividualHandlerExtended.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/framework/foundation/DayNightHandler.h"
#include "game/framework/foundation/NighLight.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/GrenadeObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/TempAudioTimer.h"

namespace {

namespace fs = std::filesystem;

// The city's tests share one navigation cache, so the city is baked once for all of them (the
// cache is keyed by the bake's content, so an old entry can never stand for a changed city).
const std::string& CacheFolder() {
    // Made once, on the first call, and the same for every later run on this machine, so the cache
    // also outlives the test program.
    static const std::string path = (fs::temp_directory_path() / "deadcity-city-tests").string();
    return path;
}

std::vector<GameObject*> AllObjects() {
    return World::current().objects();
}

template <class T>
std::vector<T*> AllComponents() {
    std::vector<T*> out;
    // Follows the order of the world's objects and takes several components of one type on the
    // same object.
    for (GameObject* go : AllObjects())
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    return out;
}

// The whole city as the game loads it.
class CityScene : public ::testing::Test {
  protected:
    // A skip or a failed assertion in here keeps the test body from running, so the bodies can
    // rely on a loaded scene.
    void SetUp() override {
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json")))
            GTEST_SKIP() << "no content folder with the city scene";
        // Has to come before the load, because loading the scene also prepares its navigation
        // mesh, and that is where the cache is looked up.
        Application::SetPersistentDataPath(CacheFolder());
        KeyValueStore::Open("");
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
    }

    // A fixed frame rate and seed make runs repeatable and independent of the machine's speed: 60
    // frames are one simulated second.
    Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 5}};
};

// Parts look these objects up by name, so a missing one breaks a link and a second one makes the
// lookup ambiguous.
TEST_F(CityScene, HoldsEveryNamedObjectExactlyOnce) {
    const char* names[] = {"FPS Player",
                           "Main Camera",
                           "DinoCounter",
                           "VCXCanvas",
                           "KelObjectPool",
                           "missionienume",
                           "truck",
                           "flatbedgold",
                           "vanhostages",
                           "vip",
                           "Airplane",
                           "airport",
                           "enterfinalgold",
                           "enterfinalrescue",
                           "buggy",
                           "sedan",
                           "suv",
                           "classic",
                           "hummer",
                           "sport",
                           "win",
                           "lose2",
                           "death",
                           "pause",
                           "TRAFFIC_VEHICLES_CONTAINER",
                           "Sea",
                           "NPC Manager",
                           "Car Camera",
                           "lifehealthtext",
                           "aidammo",
                           "grenadeammotext",
                           "ammotextcomponent",
                           "selectweapontext",
                           "outbreak",
                           "hackobj",
                           "textmission",
                           "textmission2",
                           "objectives",
                           "barlife"};
    std::map<std::string, int> counts;
    for (GameObject* go : AllObjects()) ++counts[go->name()];
    // Asking the map for a name it lacks gives 0, so a missing object is reported with its name
    // and the remaining names are still checked.
    for (const char* name : names) EXPECT_EQ(counts[name], 1) << name;
    EXPECT_EQ(AllComponents<TrafficVehicleHandler>().size(), 1u);
    EXPECT_EQ(AllComponents<IndividualHandlerExtended>().size(), 1u);
    EXPECT_EQ(AllComponents<KelObjectPool>().size(), 1u);
    EXPECT_EQ(AllComponents<Missions>().size(), 1u);
    EXPECT_EQ(AllComponents<DayNightHandler>().size(), 1u);
}

TEST_F(CityScene, ThePartsFindTheirObjectsByNameAndLink) {
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(player->layer(), 11);
    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* control = camera->GetComponent<CameraControl>();
    ASSERT_NE(control, nullptr);
    // The scene file's own links are compared with what a lookup by name finds, so both ways must
    // lead to the same object.
    EXPECT_EQ(control->playerObj.get(), player);
    GameObject* dino = GameObject::Find("DinoCounter");
    ASSERT_NE(dino, nullptr);
    auto* missions = dino->GetComponent<Missions>();
    ASSERT_NE(missions, nullptr);
    EXPECT_NE(dino->GetComponent<DinosaurCount>(), nullptr);
    EXPECT_NE(GameObject::Find("VCXCanvas")->GetComponent<VCXMobileButtons>(), nullptr);
    auto* fps = player->GetComponent<FPSPlayer>();
    EXPECT_EQ(fps->missionienume.get(), GameObject::Find("missionienume"));
    EXPECT_EQ(fps->missionobj.get(), dino);
    // The director holds every target and every car.
    EXPECT_EQ(missions->truck.get(), GameObject::Find("truck"));
    EXPECT_EQ(missions->flatbedgold.get(), GameObject::Find("flatbedgold"));
    EXPECT_EQ(missions->vanhostages.get(), GameObject::Find("vanhostages"));
    EXPECT_EQ(missions->vip.get(), GameObject::Find("vip"));
    EXPECT_EQ(missions->airport.get(), GameObject::Find("airport"));
    ASSERT_TRUE(missions->outbreak);
    EXPECT_EQ(missions->outbreak->transform()->childCount(), 6);
    EXPECT_TRUE(missions->textmission && missions->objectives && missions->hacktext);
    // Walks over pointers to the director's six car fields; each field is asserted before use, as
    // an unset one can't be followed.
    for (auto* car : {&missions->buggy, &missions->sedan, &missions->suv, &missions->classic,
                      &missions->hummer, &missions->sport}) {
        ASSERT_TRUE(*car);
        EXPECT_TRUE((*car)->detonatecar);
        EXPECT_TRUE((*car)->respawn);
        EXPECT_EQ((*car)->gameObject()->tag(), "Usable");
    }
    // The handler is in the scene file and the sea is generated, so this link exists only if the
    // generator made it.
    EXPECT_EQ(AllComponents<DayNightHandler>().front()->sea.get(), GameObject::Find("Sea"));
    // The cycle has lamps to light at night, each with its light.
    ASSERT_FALSE(DayNightHandler::NighLightList.empty());
    for (const auto& lamp : DayNightHandler::NighLightList) {
        // The list may hold entries whose lamp is gone; those are passed over, and the others must
        // have their light.
        if (!lamp) continue;
        EXPECT_TRUE(lamp->linkedLight);
    }
}

TEST_F(CityScene, ThePoolHasEveryIndexThePartsUse) {
    auto* pool = AllComponents<KelObjectPool>().front();
    // Indexes 0 to 30 are used without a range check below, so the registry needs at least 31
    // entries.
    ASSERT_GE(pool->objRegistry.size(), 31u);
    auto templateOf = [&](int i) { return pool->objRegistry[static_cast<size_t>(i)].template_.get(); };
    for (int i = 0; i <= 30; ++i) {
        ASSERT_NE(templateOf(i), nullptr) << "pool " << i;
        EXPECT_GT(pool->objRegistry[static_cast<size_t>(i)].poolSize, 0) << "pool " << i;
        // The templates are only there to be copied. This looks at parents too, so a template may
        // be switched off itself or lie under an inactive parent.
        EXPECT_FALSE(templateOf(i)->activeInHierarchy()) << "pool " << i;
    }
    EXPECT_NE(templateOf(0)->GetComponent<TempAudioTimer>(), nullptr);
    EXPECT_NE(templateOf(0)->GetComponent<AudioSource>(), nullptr);
    EXPECT_NE(templateOf(16)->GetComponent<GrenadeObject>(), nullptr);
    EXPECT_NE(templateOf(16)->GetComponent<ExplosiveObject>(), nullptr);
    // The last twelve entries are the characters, and each must carry the full set of parts.
    for (int i = 19; i <= 30; ++i) {
        GameObject* npc = templateOf(i);
        EXPECT_NE(npc->GetComponent<AI>(), nullptr) << i;
        EXPECT_NE(npc->GetComponent<CharacterDamage>(), nullptr) << i;
        EXPECT_NE(npc->GetComponent<NavMeshAgent>(), nullptr) << i;
        EXPECT_EQ(npc->tag(), "NPC") << i;
        EXPECT_GE(npc->transform()->childCount(), 7) << i;
    }
}

TEST_F(CityScene, HasFourMissionGroupsOfFivePoints) {
    GameObject* root = GameObject::Find("missionienume");
    ASSERT_NE(root, nullptr);
    // The loop fetches four groups by index, so a wrong count ends the test first.
    ASSERT_EQ(root->transform()->childCount(), 4);
    for (int g = 0; g < 4; ++g) {
        Transform* group = root->transform()->GetChild(g);
        // Child 0 is never used; the points are children 1 to 5.
        EXPECT_EQ(group->childCount(), 6) << group->gameObject()->name();
    }
}

TEST_F(CityScene, TrafficLanesCloseIntoRings) {
    const auto lanes = AllComponents<TrafficVehiclePath>();
    ASSERT_FALSE(lanes.empty());
    int taxiLanes = 0;
    for (TrafficVehiclePath* lane : lanes) {
        if (lane->gameObject()->tag() == "taxipath") ++taxiLanes;
        const auto& points = lane->NormalTrafficVehiclePathPointList;
        ASSERT_GE(points.size(), 4u) << lane->gameObject()->name();
        std::set<TrafficVehiclePathPoint*> seen;
        TrafficVehiclePathPoint* p = points.front().get();
        // Follows the links from the first point for exactly as many steps as the lane has points;
        // a closed ring then ends where it began. The fixed count also stops the walk if the links
        // never return.
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_NE(p, nullptr);
            seen.insert(p);
            ASSERT_TRUE(p->LinkedNormalPathPoint);
            // The next point must name this one as its predecessor, so the ring can be followed
            // backwards as well.
            EXPECT_EQ(p->LinkedNormalPathPoint->LinkedNormalPathPointReverse.get(), p);
            EXPECT_EQ(p->linkedPath.get(), lane);
            p = p->LinkedNormalPathPoint.get();
        }
        EXPECT_EQ(p, points.front().get()) << lane->gameObject()->name() << " does not close";
        // Returning to the start isn't enough. In a lane of four where two points link only to
        // each other, four steps also end on the first, but only two points were seen.
        EXPECT_EQ(seen.size(), points.size()) << lane->gameObject()->name();
    }
    // Taxi lanes are told apart by tag alone, so at least one lane must carry it.
    EXPECT_GT(taxiLanes, 0);
}

TEST_F(CityScene, PedestrianPointsAreLinkedBothWays) {
    const auto paths = AllComponents<IndividualPath>();
    ASSERT_FALSE(paths.empty());
    for (IndividualPath* path : paths) {
        ASSERT_FALSE(path->IndividualTemplateList.empty());
        for (const auto& point : path->NormalIndividualPathPointList) {
            // Both neighbours are followed in the next checks, so both must be set.
            ASSERT_TRUE(point->LinkedNormalIndividualPoint);
            ASSERT_TRUE(point->LinkedNormalIndividualPointReverse);
            // Going one step forward and one back has to return to the same point, and so does
            // going back and then forward.
            EXPECT_EQ(point->LinkedNormalIndividualPoint->LinkedNormalIndividualPointReverse.get(),
                      point.get());
            EXPECT_EQ(point->LinkedNormalIndividualPointReverse->LinkedNormalIndividualPoint.get(),
                      point.get());
            auto* trigger = point->gameObject()->GetComponent<Collider>();
            ASSERT_NE(trigger, nullptr);
            // The point's collider must be a trigger, so that it detects walkers without blocking
            // them.
            EXPECT_TRUE(trigger->isTrigger);
        }
    }
}

TEST_F(CityScene, NothingSolidStandsOnARoad) {
    GameObject* roads = GameObject::Find("Roads");
    ASSERT_NE(roads, nullptr);
    const auto roadColliders = roads->GetComponents<Collider>();
    ASSERT_FALSE(roadColliders.empty());
    // Allowed for rounding: a sidewalk ending at 10 beside a road starting at 10 doesn't count,
    // while a wall reaching 0.1 into the road does.
    constexpr float kTouch = 0.05f;  // sidewalks meet the roads edge to edge
    auto overlaps = [&](const Bounds& a, const Bounds& b) {
        // Compares x and z only. Height is left out, so anything above or below a road counts as
        // standing on it.
        return a.min().x < b.max().x - kTouch && b.min().x < a.max().x - kTouch &&
               a.min().z < b.max().z - kTouch && b.min().z < a.max().z - kTouch;
    };
    int checked = 0;
    for (Collider* c : AllComponents<Collider>()) {
        GameObject* go = c->gameObject();
        // Left out are the roads themselves, triggers, which block nothing, inactive objects such
        // as the pool's templates, and the player.
        if (go == roads || c->isTrigger || !go->activeInHierarchy() || go->name() == "FPS Player") continue;
        ++checked;
        for (Collider* road : roadColliders)
            EXPECT_FALSE(overlaps(c->bounds(), road->bounds())) << go->name() << " stands on a road";
    }
    // Guards the loop itself: if the filter dropped nearly everything, the checks above would pass
    // without testing anything.
    EXPECT_GT(checked, 100);
}

TEST_F(CityScene, RunsSixHundredFramesWithoutAnError) {
    // Starts after SetUp has loaded the scene, so it holds messages from the frames and not from
    // the load.
    LogCapture log;
    // Ten simulated seconds at the fixture's 60 frames per second.
    engine.Step(600);
    for (const LogMessage& m : log.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
}

TEST_F(CityScene, TheNavigationMeshLinksHomeToEveryMissionStart) {
    ASSERT_TRUE(NavigationWorld::current()->hasMesh());
    // No frame has run yet, so the player is still at the starting place.
    const Vector3 home = GameObject::Find("FPS Player")->transform()->position();
    Transform* root = GameObject::Find("missionienume")->transform();
    for (int g = 0; g < root->childCount(); ++g)
        for (int k = 1; k < root->GetChild(g)->childCount(); ++k) {
            // The inner loop starts at 1 because child 0 of a group isn't a mission point.
            const Vector3 to = root->GetChild(g)->GetChild(k)->position();
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(home, to, NavMesh::AllAreas, path)) << g << "/" << k;
            // A path can be found and still stop short of its goal, so the status is checked as
            // well as the result.
            EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete) << g << "/" << k;
            ASSERT_FALSE(path.corners().empty());
            // The path ends on the navigation mesh, which needn't pass exactly through the marker,
            // so the last corner may be up to 1.5 away.
            EXPECT_LT(Vector3::Distance(path.corners().back(), to), 1.5f) << g << "/" << k;
        }
}

// A small city from the same generator, for what needs fresh bakes and comparisons.
nlohmann::json SmallCity(uint32_t seed) {
    // All values but the seed are fixed, so two of these cities can differ only through it. The
    // seed is joined on as text before parsing.
    return nlohmann::json::parse(R"({"generators": [{"name": "city", "params": {
        "blocksPerSide": 3, "blockSize": 90, "lanesPerDirection": 1, "laneWidth": 3.5, "sidewalkWidth": 4,
        "lotsPerSide": 2, "minFloors": 2, "maxFloors": 12, "floorHeight": 3.2, "parkEvery": 3,
        "harbourWidth": 30, "apronLength": 200, "seed": )" +
                                 std::to_string(seed) + "}}]}");
}

// Name, place and collider size of every generated object, in creation order.
std::vector<std::string> Fingerprint(const nlohmann::json& scene) {
    // A local engine gives each build an empty world. Only strings are returned, so the result
    // stays valid after that engine is gone.
    Engine engine;
    SceneLoader::LoadSceneJson(scene, "sandbox");
    std::vector<std::string> out;
    // Creation order is part of the result: the same objects made in another order give a
    // different fingerprint.
    for (GameObject* go : AllObjects()) {
        const Vector3 p = go->transform()->position();
        std::string line =
            go->name() + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
        // Sizes are needed to see the seed at work: all buildings of a block are colliders on one
        // object, whose name and place say nothing about their heights.
        for (Collider* c : go->GetComponents<Collider>()) {
            const Bounds b = c->bounds();
            line += " [" + std::to_string(b.size().x) + " " + std::to_string(b.size().y) + " " +
                    std::to_string(b.size().z) + "]";
        }
        out.push_back(line);
    }
    return out;
}

TEST(CityGenerator, TheSameParametersGiveTheSameCity) {
    const auto first = Fingerprint(SmallCity(11));
    EXPECT_EQ(first, Fingerprint(SmallCity(11)));
    // Shows that the fingerprint reacts to the seed; without this, one that missed every
    // difference would pass the line above.
    EXPECT_NE(first, Fingerprint(SmallCity(12)));
}

TEST(CityGenerator, ABadParameterStillBuildsTheCityWithOneError) {
    Engine engine;
    nlohmann::json scene = SmallCity(3);
    // Text where a number belongs; the other parameters stay valid.
    scene["generators"][0]["params"]["blockSize"] = "wide";
    // Must exist before the load, since the error is logged while the parameters are read.
    LogCapture log;
    SceneLoader::LoadSceneJson(scene, "sandbox");
    // Exactly one error: a bad value is reported once, by name, and the build goes on.
    EXPECT_EQ(log.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "'blockSize'"));
    // The roads come from the first half of the build and the mission points from the second, so
    // finding both shows that it ran through.
    EXPECT_NE(GameObject::Find("Roads"), nullptr);
    EXPECT_NE(GameObject::Find("missionienume"), nullptr);
}

// Records the load progress the engine hands its modules, as a window's bar would get it.
class ProgressRecorder : public EngineModule {
  public:
    // The engine creates its registered modules itself and passes itself in; the recorder has no
    // use for it.
    explicit ProgressRecorder(Engine&) {}
    void LoadProgress(float fraction) override { seen.push_back(fraction); }
    // Static because the test never holds the module the engine created. It therefore outlasts
    // each engine and has to be cleared by hand.
    static inline std::vector<float> seen;
};
REGISTER_ENGINE_MODULE(ProgressRecorder, 1000);

TEST(CityGenerator, TheFirstBakeReportsProgressAndTheNextLoadUsesTheCache) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("city-bake-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left, so the first pass really
    // starts without a cache.
    fs::remove_all(folder);
    // The order matters: the first pass bakes and fills the folder, the second must find the
    // result there.
    for (bool first : {true, false}) {
        // A new engine for each pass, so the second can get the mesh only from disk and not from
        // memory.
        Engine engine;
        Application::SetPersistentDataPath(folder.string());
        LogCapture log;
        // Drops the values left by the previous pass, or the check for an empty record below would
        // see them.
        ProgressRecorder::seen.clear();
        SceneLoader::LoadSceneJson(SmallCity(5), "sandbox");
        NavigationWorld* nav = NavigationWorld::current();
        // Bakes from the objects in the world, so it has to follow the load.
        ASSERT_TRUE(nav->BakeFromScene());
        EXPECT_EQ(nav->lastBake().fromCache, !first);
        // The progress lines belong to a real bake: they must appear in the first pass and be
        // absent from the second. The 10% line shows that steps are logged on the way, not just
        // the end.
        EXPECT_EQ(log.Contains(LogSeverity::Info, "Baking the navigation mesh: 100%"), first);
        EXPECT_EQ(log.Contains(LogSeverity::Info, "Baking the navigation mesh: 10%"), first);
        if (first) {
            ASSERT_FALSE(ProgressRecorder::seen.empty());
            // Progress may repeat a value but never go back, and it must finish at exactly full.
            EXPECT_TRUE(std::is_sorted(ProgressRecorder::seen.begin(), ProgressRecorder::seen.end()));
            EXPECT_FLOAT_EQ(ProgressRecorder::seen.back(), 1.0f);
        } else {
            // A mesh taken from the cache reports no progress at all.
            EXPECT_TRUE(ProgressRecorder::seen.empty());
        }
    }
    fs::remove_all(folder);
}

}  // namespace

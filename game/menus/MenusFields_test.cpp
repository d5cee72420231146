/*
 * Loads a small scene from JSON and reads the fields back from the created components, then checks
 * the defaults and constants of classes that are not components. The first test needs an Engine
 * alive before anything is loaded; the second uses plain objects and static values and needs none.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "game/menus/AdversitingHandler.h"
#include "game/menus/BasicDefines.h"
#include "game/menus/Fade.h"
#include "game/menus/WaveManager.h"
#include "game/menus/WaveText.h"

using nlohmann::json;

TEST(MenusFields, WaveSettingsOfEveryKindReadBack) {
    Engine engine;
    // Object 1 refers to object 2, which comes later in the list, so references can be resolved
    // only once both exist.
    auto roots = SceneLoader::LoadSceneJson(json::parse(R"({"objects": [
      {"id": 1, "name": "WaveManager", "components": [{"type": "WaveManager", "fields": {
        "warmupTime": 12, "killzombies": 25, "robot": true, "tempColor": [1, 0, 0, 0.5],
        "WaveText": {"ref": 2, "component": "WaveText"},
        "WaveText2": [{"ref": 2, "component": "WaveText"}, null],
        "waves": [{"NpcCounts": [3, 4], "NpcDelay": [0.5], "NpcTypes": [{"ref": 2}]}]}}]},
      {"id": 2, "name": "WaveGui", "components": [{"type": "WaveText", "fields": {"waveGui2": 9}}]}
    ]})"),
                                            "menus");
    ASSERT_EQ(roots.size(), 2u);
    auto* manager = roots[0]->GetComponent<WaveManager>();
    auto* text = roots[1]->GetComponent<WaveText>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->warmupTime, 12.0f);
    // Absent from the JSON, so this is the class's own default showing that loading leaves unnamed
    // fields alone.
    EXPECT_FLOAT_EQ(manager->startTime, -512.0f);
    EXPECT_EQ(manager->killzombies, 25);
    EXPECT_TRUE(manager->robot);
    EXPECT_FLOAT_EQ(manager->tempColor.a, 0.5f);
    EXPECT_EQ(manager->WaveText.get(), text);
    ASSERT_EQ(manager->WaveText2.size(), 2u);
    // A null in a list keeps its place as an empty reference; dropping it would shift the entries
    // behind it.
    EXPECT_EQ(manager->WaveText2[1].get(), nullptr);
    ASSERT_EQ(manager->waves.size(), 1u);
    EXPECT_EQ(manager->waves[0].NpcCounts, (std::vector<int>{3, 4}));
    EXPECT_EQ(manager->waves[0].NpcTypes[0].get(), roots[1]);
    EXPECT_EQ(text->waveGui2, 9);
    EXPECT_EQ(text->oldWave5, -512);
    // The way back: the nested list is turned into JSON again and must match what was loaded.
    EXPECT_EQ(ReadFieldAsJson(manager, "waves")[0]["NpcCounts"], json::parse("[3, 4]"));
}

TEST(MenusFields, PlainObjectsAndConstants) {
    AdversitingHandler handler;
    EXPECT_EQ(handler.PerVideoMoneyIncrease, 2500);
    EXPECT_TRUE(handler.weCanSeeVideosNow);
    EXPECT_EQ(AdversitingHandler::Singleton, nullptr);
    EXPECT_TRUE(ads::BasicDefines::ADVERTISING_ENABLED);
    EXPECT_EQ(ads::BasicDefines::VERSION, "0.0.3.6");
    EXPECT_EQ(Fade::colorPropertyNameCandidates, (std::vector<std::string>{"_Color", "_TintColor"}));
}

/*
 * Checks that Scene::settings finds a present section and reads as null without settings, without
 * the key, or when the root is no object.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(Scene, SettingsSectionsReadNullWhenAbsent) {
    Scene scene;
    EXPECT_TRUE(scene.settings("render").is_null()) << "a scene without a settings object";
    scene.settingsFile =
        std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"render": {"fog": true}})"));
    // value() throws on a null json, so a failed lookup would not pass as the default.
    EXPECT_EQ(scene.settings("render").value("fog", false), true);
    EXPECT_TRUE(scene.settings("physics").is_null());
    scene.settingsFile = std::make_shared<const nlohmann::json>(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(scene.settings("render").is_null()) << "settings that are not an object are ignored";
}

}  // namespace

/*
 * Runs a table of JSON snippets through ApplySceneRenderSettings, each with its own engine, and
 * checks the resulting fog values and the captured log. Every row gives the expected density,
 * whether the fog colour turned red, and the text its single error must contain.
 */
#include "engine/render/SceneRenderSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ContentReader.h"
#include "engine/services/LogCapture.h"

namespace {

// One scene's render settings: good values apply, a bad one is one error naming
// the file and the key and leaves that setting at its default.
struct RenderSettingsCase {
    const char* name;
    const char* settings;
    // Negative means the default is expected.
    float fogDensity;
    bool fogColorIsRed;
    const char* error;  // part of the one error expected, or "" for none
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of raw bytes.
void PrintTo(const RenderSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderSettingsRead : public ::testing::TestWithParam<RenderSettingsCase> {};

TEST_P(RenderSettingsRead, GoodValuesApplyAndBadOnesAreOneErrorEach) {
    const auto& c = GetParam();
    Engine engine;
    // Read before the section is applied, as it is the reference for rows that must leave density
    // alone.
    const float defaultDensity = RenderSettings::fogDensity();
    ContentReader reader("content/scenes/street.json");
    // Must exist before the apply call to capture its errors.
    LogCapture log;
    ApplySceneRenderSettings(nlohmann::json::parse(c.settings), reader);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), c.fogDensity < 0 ? defaultDensity : c.fogDensity);
    // Compares two booleans, so rows with false also fail if a bad colour was applied as red.
    EXPECT_EQ(RenderSettings::fogColor() == Color(1, 0, 0, 1), c.fogColorIsRed);
    if (std::string(c.error).empty()) {
        EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    } else {
        EXPECT_EQ(log.Count(LogSeverity::Error), 1u);
        EXPECT_TRUE(log.Contains(LogSeverity::Error, "content/scenes/street.json"));
        EXPECT_TRUE(log.Contains(LogSeverity::Error, c.error));
    }
}

// Cannot clash with a real expectation, since SetFogDensity never stores a negative value.
constexpr float kDefault = -1.0f;

// "AllGood" gives only three colour numbers, so it also covers the alpha default of 1.
// "NotAnObject" expects the section name in the error because there is no key to name.
INSTANTIATE_TEST_SUITE_P(
    Table, RenderSettingsRead,
    ::testing::Values(
        RenderSettingsCase{"AllGood", R"({"fogDensity": 0.05, "fogColor": [1, 0, 0]})", 0.05f, true, ""},
        RenderSettingsCase{"DensityAsText", R"({"fogDensity": "thick"})", kDefault, false, "fogDensity"},
        RenderSettingsCase{"ColourTooShort", R"({"fogColor": [1, 0]})", kDefault, false, "fogColor"},
        RenderSettingsCase{"ColourWithText", R"({"fogColor": [1, "red", 0]})", kDefault, false, "fogColor"},
        RenderSettingsCase{"UnknownFogMode", R"({"fogMode": "Thick"})", kDefault, false, "fogMode"},
        RenderSettingsCase{"NotAnObject", R"([0.05])", kDefault, false, "settings.render"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

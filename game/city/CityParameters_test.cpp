/*
 * Runs FromJson on a complete, valid set of parameters and on copies of it with one entry spoilt.
 * The valid set must load without an error; each spoilt copy must give exactly one error, naming
 * the scene and the parameter, and leave a usable value behind. The spoilt cases are rows of a
 * table, each carrying its own change and its own check of the result.
 */
#include "game/city/CityParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/services/LogCapture.h"

namespace {

using nlohmann::json;

// Must hold every parameter that FromJson reads, in range: one left out would log an error of its
// own and upset the error counts in both tests.
json GoodParams() {
    return json{{"blocksPerSide", 5}, {"blockSize", 100}, {"lanesPerDirection", 1}, {"laneWidth", 3.5},
                {"sidewalkWidth", 4}, {"lotsPerSide", 2}, {"minFloors", 2},         {"maxFloors", 10},
                {"floorHeight", 3.2}, {"parkEvery", 4},   {"harbourWidth", 50},     {"apronLength", 300},
                {"seed", 7}};
}

TEST(CityParameters, ReadsEveryValueWithoutComplaint) {
    LogCapture log;
    const CityParameters p = CityParameters::FromJson(GoodParams(), "sandbox");
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(p.blocksPerSide, 5);
    EXPECT_FLOAT_EQ(p.blockSize, 100.0f);
    EXPECT_EQ(p.lanesPerDirection, 1);
    EXPECT_EQ(p.maxFloors, 10);
    EXPECT_EQ(p.seed, 7u);
    // One lane each way at 3.5 m: 2 * 1 * 3.5 = 7.
    EXPECT_FLOAT_EQ(p.roadWidth(), 7.0f);
}

struct BadParam {
    const char* name;
    std::function<void(json&)> spoil;
    const char* parameter;  // the one the error must name
    std::function<bool(const CityParameters&)> keptDefault;
};

// GoogleTest finds this by its name and argument types, and prints the row's name when a case
// fails.
void PrintTo(const BadParam& row, std::ostream* os) {
    *os << row.name;
}

class CityParameterErrors : public ::testing::TestWithParam<BadParam> {};

TEST_P(CityParameterErrors, GiveOneErrorNamingSceneAndParameterAndUseTheDefault) {
    const BadParam& row = GetParam();
    json params = GoodParams();
    row.spoil(params);
    LogCapture log;
    const CityParameters p = CityParameters::FromJson(params, "sandbox");
    // An ASSERT, because front() below needs at least one message.
    ASSERT_EQ(log.Count(LogSeverity::Error), 1u);
    const std::string& message = log.messages().front().text;
    EXPECT_NE(message.find("'sandbox'"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("'") + row.parameter + "'"), std::string::npos) << message;
    EXPECT_TRUE(row.keptDefault(p)) << message;
}

const CityParameters kDefaults;

// In the MaxBelowMin row 1 passes the range 1..60 but is under the minFloors of 2, so maxFloors
// ends as 2 and not as its default of 18.
INSTANTIATE_TEST_SUITE_P(
    Rows, CityParameterErrors,
    ::testing::Values(
        BadParam{"Missing", [](json& j) { j.erase("blockSize"); }, "blockSize",
                 [](const CityParameters& p) { return p.blockSize == kDefaults.blockSize; }},
        BadParam{"NotANumber", [](json& j) { j["blocksPerSide"] = "many"; }, "blocksPerSide",
                 [](const CityParameters& p) { return p.blocksPerSide == kDefaults.blocksPerSide; }},
        BadParam{"AboveRange", [](json& j) { j["lanesPerDirection"] = 9; }, "lanesPerDirection",
                 [](const CityParameters& p) { return p.lanesPerDirection == kDefaults.lanesPerDirection; }},
        BadParam{"BelowRange", [](json& j) { j["floorHeight"] = 0.5; }, "floorHeight",
                 [](const CityParameters& p) { return p.floorHeight == kDefaults.floorHeight; }},
        // Both in range on their own; the pair cannot be: the highest building takes the lowest.
        BadParam{"MaxBelowMin", [](json& j) { j["maxFloors"] = 1; }, "maxFloors",
                 [](const CityParameters& p) { return p.maxFloors == p.minFloors; }},
        BadParam{"NegativeSeed", [](json& j) { j["seed"] = -3; }, "seed",
                 [](const CityParameters& p) { return p.seed == kDefaults.seed; }}),
    [](const ::testing::TestParamInfo<BadParam>& info) { return std::string(info.param.name); });

}  // namespace

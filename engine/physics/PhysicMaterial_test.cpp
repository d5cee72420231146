/*
 * Checks how Resources::Load fills a PhysicMaterial from JSON, running a real Engine on a
 * temporary content folder. Each test writes one file with Write, loads it by bare name and
 * compares the fields; the two tests of bad input also count log messages. The fixture makes the
 * folder before the engine starts and removes it afterwards.
 */
#include "engine/physics/PhysicMaterial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

// A content folder of its own with one physic material file per case.
class PhysicMaterialFiles : public ::testing::Test {
  protected:
    PhysicMaterialFiles() : dir_(MakeDir()), engine_(Options(dir_)) {}
    // The body runs before engine_ is destroyed, so the resources are cleared while the engine
    // still exists.
    ~PhysicMaterialFiles() override {
        Resources::Clear();
        std::filesystem::remove_all(dir_);
    }

    // Static because it runs while dir_ is still being initialised; the test name in the path
    // keeps the cases apart.
    static std::string MakeDir() {
        auto dir =
            std::filesystem::temp_directory_path() /
            ("physicmaterials_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "physicmaterials");
        return dir.string();
    }
    static EngineOptions Options(const std::string& dir) {
        EngineOptions o;
        o.contentDir = dir;
        return o;
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // Load follows.
        std::ofstream(dir_ + "/physicmaterials/" + name + ".json") << text;
    }

    std::string dir_;
    // Must stay below dir_: members are initialised in declaration order and the options read
    // dir_.
    Engine engine_;
};

TEST_F(PhysicMaterialFiles, LoadsItsFieldsByName) {
    Write("Ice", R"({"dynamicFriction": 0.02, "staticFriction": 0.05, "bounciness": 0.1,
                    "frictionCombine": "Minimum", "bounceCombine": "Maximum"})");
    PhysicMaterial* ice = Resources::Load<PhysicMaterial>("Ice");
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->name(), "Ice");
    EXPECT_FLOAT_EQ(ice->dynamicFriction, 0.02f);
    EXPECT_FLOAT_EQ(ice->staticFriction, 0.05f);
    EXPECT_FLOAT_EQ(ice->bounciness, 0.1f);
    EXPECT_EQ(ice->frictionCombine, PhysicMaterialCombine::Minimum);
    EXPECT_EQ(ice->bounceCombine, PhysicMaterialCombine::Maximum);
}

// A broken value warns and keeps that field's default; the rest of the file still loads.
TEST_F(PhysicMaterialFiles, BrokenValuesKeepTheirDefaults) {
    Write("Odd", R"({"dynamicFriction": "slippy", "staticFriction": 0.3, "frictionCombine": "Sideways"})");
    // Has to exist before the load, or the warnings would go uncounted.
    LogCapture capture;
    PhysicMaterial* odd = Resources::Load<PhysicMaterial>("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_FLOAT_EQ(odd->dynamicFriction, PhysicMaterial().dynamicFriction);
    EXPECT_FLOAT_EQ(odd->staticFriction, 0.3f);
    EXPECT_EQ(odd->frictionCombine, PhysicMaterialCombine::Average);
    // One warning for "slippy" and one for "Sideways"; the fields left out of the file add none.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
}

TEST_F(PhysicMaterialFiles, AFileThatIsNoObjectGivesTheDefaultsAndAnError) {
    Write("Broken", "[1, 2");
    LogCapture capture;
    PhysicMaterial* broken = Resources::Load<PhysicMaterial>("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->staticFriction, PhysicMaterial().staticFriction);
    EXPECT_GE(capture.Count(LogSeverity::Error), 1u);
}

}  // namespace

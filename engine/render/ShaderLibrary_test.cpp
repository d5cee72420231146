/*
 * Checks how registered shader sources live across engines and how exact lookup differs from
 * Shader::Find. The source list outlasts each engine, so names registered here stay for the rest
 * of the process, which is why they carry a "Test/" prefix of their own.
 */
#include "engine/render/ShaderLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderPipeline.h"

namespace {

TEST(ShaderLibraryTest, RegisteredProgramsReachEveryLaterEngine) {
    ShaderSource copy;
    {
        Engine engine;
        copy = Shader::Find("Hidden/BlitCopy")->source();
        // An unusual queue value marks the copy, so a match later proves that this source was used
        // and not the original's.
        copy.renderQueue = 1234;
        Shader* made = Shader::Register("Test/Registered Copy", copy);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->renderQueue(), 1234);
        EXPECT_EQ(RenderPipeline::instance()->shaders().Find("Test/Registered Copy"), made);
    }
    // The first engine ended with the block above, so what is found now was built anew from the
    // shared source.
    Engine later;
    Shader* found = RenderPipeline::instance()->shaders().Find("Test/Registered Copy");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->renderQueue(), 1234);
    std::vector<std::string> names = Shader::RegisteredNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Test/Registered Copy"), 1);
}

TEST(ShaderLibraryTest, RegisteringANameAgainReplacesItsProgram) {
    Engine engine;
    ShaderSource source = Shader::Find("Hidden/BlitCopy")->source();
    source.renderQueue = 10;
    Shader::Register("Test/Replaced", source);
    source.renderQueue = 20;
    Shader::Register("Test/Replaced", source);
    EXPECT_EQ(Shader::Find("Test/Replaced")->renderQueue(), 20);
    std::vector<std::string> names = Shader::RegisteredNames();
    // Appending instead of replacing would give 2 here, even though the lookup above could still
    // return the newer program.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Test/Replaced"), 1);
}

TEST(ShaderLibraryTest, FindTakesExactNamesOnly) {
    Engine engine;
    const ShaderLibrary& library = RenderPipeline::instance()->shaders();
    EXPECT_NE(library.Find("Standard"), nullptr);
    EXPECT_EQ(library.Find("Mobile/Standard"), nullptr) << "prefix fallbacks belong to Shader::Find";
    // Shader::Find strips "Mobile/" and retries with "Standard", so both calls must return the
    // same object.
    EXPECT_EQ(Shader::Find("Mobile/Standard"), library.Find("Standard"));
}

}  // namespace

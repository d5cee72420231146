/*
 * Checks pixel access, PNG encoding and decoding, size fallback and loading by name, without a
 * window. Images are built in memory and encoded by the class itself, so no sample files are
 * needed; the loading test writes its own into a temporary folder. Log captures count the warnings
 * that bad input should cause.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

// The one red pixel at (1, 1) is found by clamping y = 9 to 1, and by wrapping (5, 3) on a 4 by 2
// image to (5 % 4, 3 % 2).
TEST(Texture2D, PixelsEditAndReadBackHeadless) {
    Engine engine;
    Texture2D tex(4, 2);
    tex.SetPixel(1, 1, Color::red);
    tex.Apply();
    EXPECT_EQ(tex.GetPixel(1, 1), Color::red);
    tex.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(tex.GetPixel(1, 9), Color::red) << "clamped";
    tex.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(tex.GetPixel(5, 3), Color::red) << "wrapped";
    tex.SetPixel(-1, 0, Color::blue);  // ignored
    EXPECT_EQ(tex.glTexture(), 0u) << "no GL headless";
    std::vector<uint8_t> png = tex.EncodeToPNG();
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 4);
    EXPECT_EQ(back.GetPixel(1, 1), Color::red);
    EXPECT_FALSE(back.LoadImage({1, 2, 3}));
}

// Loading keeps its bottom-up rows to itself: a later plain read of the same
// file still sees the top row first (screenshot checks read that way).
TEST(Texture2D, LoadingLeavesOtherImageReadersUpright) {
    Engine engine;
    Texture2D src(1, 2);
    src.SetPixel(0, 0, Color::blue);
    src.SetPixel(0, 1, Color::red);  // the top row
    std::vector<uint8_t> png = src.EncodeToPNG();
    Texture2D back;
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.GetPixel(0, 1), Color::red);
    EXPECT_EQ(back.GetPixel(0, 0), Color::blue);
    int w = 0, h = 0, n = 0;
    unsigned char* plain = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 3);
    ASSERT_NE(plain, nullptr);
    // Three channels are requested, so index 0 is red and index 2 blue; a flipped read would start
    // with the blue row.
    EXPECT_EQ(plain[0], 255) << "the first row read is the top, red";
    EXPECT_EQ(plain[2], 0);
    stbi_image_free(plain);
}

TEST(Texture2D, InvalidSizesFallBackWithAWarning) {
    Engine engine;
    LogCapture capture;
    Texture2D tex(-3, 0);
    EXPECT_EQ(tex.width(), 1);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1);
    // The fallback image has one pixel, so five colours are refused and add the second warning.
    tex.SetPixels(std::vector<Color>(5));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2);
}

TEST(Texture2D, MissingFileGivesOneMagentaPlaceholder) {
    auto dir = std::filesystem::temp_directory_path() / "deadcity-texture-test";
    std::filesystem::create_directories(dir / "textures");
    Texture2D src(2, 2);
    src.SetPixel(0, 0, Color::green);
    auto png = src.EncodeToPNG();
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is loaded.
    std::ofstream(dir / "textures/Grass.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Engine engine(EngineOptions{.contentDir = dir.string()});
    LogCapture capture;
    Texture2D* grass = Resources::Load<Texture2D>("Grass");
    ASSERT_NE(grass, nullptr);
    EXPECT_FALSE(grass->isPlaceholder());
    EXPECT_EQ(grass->GetPixel(0, 0), Color::green);
    Texture2D* missing = Resources::Load<Texture2D>("Checkerboard-big");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isPlaceholder());
    // The second request must return the same object without another warning, which the count
    // below confirms.
    EXPECT_EQ(Resources::Load<Texture2D>("Checkerboard-big"), missing);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Checks text from line breaking up to pixels on a screen. The layout tests build a TextLayout
 * directly, the font tests query FontLibrary, and the Text tests step an engine and look at vertex
 * counts or preferred widths. Each test creates an Engine first, even when it never steps it,
 * because creating its UIModule builds the font faces used for measuring. The last test opens a
 * real window and is skipped where there is no display.
 */
#include "engine/ui/Text.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"
#include "imgui.h"
#include "stb/stb_image.h"

namespace {

// Parses tags, so a test string can change size or colour partway through.
std::vector<TextRun> Runs(const std::string& s, float size = 20.0f) {
    TextRun base;
    base.size = size;
    return RichText::Parse(s, base);
}

TEST(TextLayout, BreaksAtNewlinesAndWraps) {
    Engine engine;
    TextLayout one = TextLayout::Build(Runs("Mission 1\nKill 10 zombies"), 0);
    ASSERT_EQ(one.lines().size(), 2u);
    EXPECT_EQ(one.LineText(0), "Mission 1");
    EXPECT_EQ(one.LineText(1), "Kill 10 zombies");

    float word = TextLayout::MeasureWidth(Runs("zombies")[0], "zombies");
    // At one and a half times the width of "zombies" the sentence cannot fit on one line, yet no
    // single word is too wide, so every line must stay within the limit.
    TextLayout wrapped = TextLayout::Build(Runs("Kill 10 zombies now"), word * 1.5f);
    ASSERT_GE(wrapped.lines().size(), 2u);
    for (const auto& line : wrapped.lines()) EXPECT_LE(line.width, word * 1.5f + 0.5f);
    // The last line has to end in the 'w' of "now", which shows that the tail of the text was not
    // lost.
    EXPECT_EQ(wrapped.LineText(wrapped.lines().size() - 1).back(), 'w');
}

TEST(TextLayout, ChineseWrapsBetweenCharacters) {
    Engine engine;
    std::string s = "你好世界你好世界";
    float all = TextLayout::Build(Runs(s), 0).width();
    // Eight characters of equal width at 0.55 of the total leave room for 4.4, so four go on each
    // of two lines, although the string has no spaces.
    TextLayout wrapped = TextLayout::Build(Runs(s), all * 0.55f);
    EXPECT_EQ(wrapped.lines().size(), 2u);
}

TEST(TextLayout, RichSizesRaiseTheLine) {
    Engine engine;
    float plain = TextLayout::Build(Runs("ab"), 0).height();
    float big = TextLayout::Build(Runs("a<size=40>b</size>"), 0).height();
    // A line is as high as its largest run, and height is proportional to size: 40 / 20 = 2.
    EXPECT_NEAR(big / plain, 2.0f, 0.05f);
}

TEST(Fonts, ChineseAndRussianGlyphsAreBaked) {
    Engine engine;
    FontLibrary& fonts = FontLibrary::Get();
    EXPECT_TRUE(fonts.HasGlyph(0x0416));  // Ж
    // Characters are requested first and only looked up after Rebuild has remade the atlas.
    fonts.Require("继续游戏");
    fonts.Rebuild();
    if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"))
        GTEST_SKIP() << "the CJK font is not installed (scripts/setup installs fonts-wqy-microhei)";
    EXPECT_TRUE(fonts.HasGlyph(0x7EE7));  // 继
    EXPECT_TRUE(fonts.HasGlyph(0x620F));  // 戏
}

TEST(Fonts, MissingGlyphsShowABox) {
    Engine engine;
    FontLibrary& fonts = FontLibrary::Get();
    fonts.Require("\xF0\x9F\x98\x80 \xEA\xB0\x80");  // an emoji (outside the atlas) and a Hangul syllable
    fonts.Rebuild();
    ImFont* face = fonts.Face(false, false);
    EXPECT_EQ(face->FallbackChar, static_cast<ImWchar>(FontLibrary::kMissingGlyph));
    EXPECT_FALSE(fonts.HasGlyph(0x10FFFF));
    TextRun run;
    run.size = 20;
    EXPECT_GT(TextLayout::MeasureWidth(run, "\xEA\xB0\x80"), 0.0f);  // drawn as a box, not skipped
}

TEST(Text, CanvasTextDrawsItsGlyphs) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    Text* text = uitest::MakeElement<Text>("Label", canvas->transform(), Vector2(), Vector2(300, 60));
    text->text = "<color=yellow>Score</color> 5.500";
    engine.Step(1);
    int withText = UIModule::instance()->frameVertexCount();
    // "Score" and "5.500" have five visible glyphs each and a quad has four vertices, giving 40;
    // the space adds none.
    EXPECT_GE(withText, 4 * 10);  // a quad per visible glyph
    text->text.clear();
    // The draw data belongs to the last rendered frame, so another step is needed before the
    // cleared text shows up as zero vertices.
    engine.Step(1);
    EXPECT_EQ(UIModule::instance()->frameVertexCount(), 0);
}

TEST(Text, PreferredWidthIgnoresTags) {
    Engine engine;
    Canvas* canvas = uitest::MakeCanvas();
    Text* a = uitest::MakeElement<Text>("A", canvas->transform(), Vector2(), Vector2(300, 60));
    Text* b = uitest::MakeElement<Text>("B", canvas->transform(), Vector2(), Vector2(300, 60));
    a->text = "Retry";
    b->text = "<color=red>Retry</color>";
    EXPECT_FLOAT_EQ(a->preferredWidth(), b->preferredWidth());
    // With rich text off the tags are measured as ordinary characters, so the same string gets
    // wider.
    b->supportRichText = false;
    EXPECT_GT(b->preferredWidth(), a->preferredWidth());
}

// Draws a canvas with Chinese and Russian text in a real window and checks the
// screenshot has text-coloured pixels in both halves, and that a texture keeps
// its bottom row at the bottom.
TEST(TextScreenshot, ChineseAndRussianUnderADisplay) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY: the window screenshot needs one (run under Xvfb)";
    std::string path = (std::filesystem::temp_directory_path() / "deadcity_ui_text.png").string();
    // Removes the file of an earlier run, so that finding one later proves this run wrote it.
    std::filesystem::remove(path);
    {
        EngineOptions options;
        options.headless = false;
        options.windowWidth = 640;
        options.windowHeight = 360;
        options.screenshotPath = path;
        options.screenshotFrame = 3;
        Engine engine(options);
        // Without a renderer no picture can be taken; the skip returns from the whole test, not
        // just from this block.
        if (!UIModule::instance()->rendering())
            GTEST_SKIP() << "no GL window could be opened on this display";
        Canvas* canvas = uitest::MakeCanvas();
        Text* zh = uitest::MakeElement<Text>("Zh", canvas->transform(), Vector2(-160, 0), Vector2(300, 100));
        zh->text = "继续游戏";
        zh->fontSize = 48;
        zh->color = Color(1, 1, 0, 1);
        Text* ru = uitest::MakeElement<Text>("Ru", canvas->transform(), Vector2(160, 0), Vector2(300, 100));
        ru->text = "Продолжить";
        ru->fontSize = 40;
        ru->color = Color(1, 1, 0, 1);
        auto* tex = World::current().CreateAsset<Texture2D>(2, 2, TextureFormat::RGBA32, false);
        // Row 0 is the bottom of the texture, so red belongs below blue.
        tex->SetPixel(0, 0, Color::red);
        tex->SetPixel(1, 0, Color::red);
        tex->SetPixel(0, 1, Color::blue);
        tex->SetPixel(1, 1, Color::blue);
        // Point filtering keeps the two colours from blending at the sampled spots.
        tex->filterMode = FilterMode::Point;
        tex->Apply();
        RawImage* raw =
            uitest::MakeElement<RawImage>("Raw", canvas->transform(), Vector2(0, -120), Vector2(40, 40));
        raw->texture = tex;
        // Four steps take the engine past the frame chosen for the screenshot.
        engine.Step(4);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels fixes the stride at four bytes per pixel, whatever the file stores.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    // The image spans rows 40..80 from the bottom of the 640 x 360 window.
    auto at = [&](int x, int yFromBottom) {
        return px + (static_cast<size_t>(h - 1 - yFromBottom) * w + x) * 4;
    };
    EXPECT_GT(at(320, 50)[0], 200) << "bottom row should be red";
    EXPECT_GT(at(320, 70)[2], 200) << "top row should be blue";
    int left = 0, right = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
            // Counts only yellow pixels, so the red and blue image adds nothing. The texts lie in
            // x 10 to 310 and 330 to 630, one on each side of the middle.
            if (p[0] > 180 && p[1] > 180 && p[2] < 90) (x < w / 2 ? left : right)++;
        }
    stbi_image_free(px);
    EXPECT_GT(left, 200) << "Chinese text missing";
    EXPECT_GT(right, 200) << "Russian text missing";
}

}  // namespace

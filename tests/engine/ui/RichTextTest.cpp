#include "engine/render/FontMetrics.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using testing::FakeSprite;

// Every character is half the font size wide; ascent 0.8, descent 0.2.
const render::FixedFontMetrics kMetrics(0.5f, 0.8f, 0.2f);

render::SpriteAsset Icons() {
    render::SpriteAsset asset("Default");
    asset.Add("status_icon_gem", FakeSprite(100, 100));  // square
    asset.Add("status_icon_gold", FakeSprite(200, 100));  // twice as wide as tall
    return asset;
}

TEST(RichTextParse, ResolvesTheTagsTheGameWrites) {
    const auto tokens = ParseRichText("<size=76%><voffset=10px><sprite name=status_icon_gold></voffset><size=100%> 5", 50);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].kind, RichToken::Kind::Sprite);
    EXPECT_EQ(tokens[0].spriteName, "status_icon_gold");
    EXPECT_FLOAT_EQ(tokens[0].style.size, 38.0f);
    EXPECT_FLOAT_EQ(tokens[0].style.voffset, 10.0f);
    EXPECT_EQ(tokens[1].text, " 5");
    EXPECT_FLOAT_EQ(tokens[1].style.size, 50.0f);
    EXPECT_FLOAT_EQ(tokens[1].style.voffset, 0.0f);

    const auto colored = ParseRichText("a<color=#FF000080><b>b</b></color>c<sprite index=3><space=19px>d", 20);
    ASSERT_EQ(colored.size(), 6u);
    EXPECT_FALSE(colored[0].style.color.has_value());
    ASSERT_TRUE(colored[1].style.color.has_value());
    EXPECT_NEAR(colored[1].style.color->a, 128.0f / 255.0f, 1e-4);
    EXPECT_TRUE(colored[1].style.bold);
    EXPECT_FALSE(colored[2].style.bold);
    EXPECT_EQ(colored[3].spriteIndex, 3);
    EXPECT_EQ(colored[4].kind, RichToken::Kind::Space);
    EXPECT_FLOAT_EQ(colored[4].amount, 19.0f);
    EXPECT_EQ(colored[5].text, "d");
}

TEST(RichTextParse, KeepsWhatIsNotATagAsText) {
    struct Case {
        const char* input;
        const char* text;
    };
    const Case cases[] = {
        {"1 < 2", "1 < 2"},                       // no closing bracket
        {"<unknown>x", "<unknown>x"},             // not a tag of ours
        {"<color=nonsense>x", "<color=nonsense>x"},
        {"<sprite index=abc>", "<sprite index=abc>"},
        {"<i>x</i>", "x"},                         // known, changes nothing drawn
    };
    for (const Case& c : cases) {
        const auto tokens = ParseRichText(c.input, 10);
        std::string joined;
        for (const auto& t : tokens) joined += t.text;
        EXPECT_EQ(joined, c.text) << c.input;
    }
}

TEST(RichTextLayout, PlacesInlineSpritesInTheLine) {
    const render::SpriteAsset icons = Icons();
    TextLayoutSettings settings;
    settings.fontSize = 20;
    const TextLayout layout = LayoutRichText("<sprite name=status_icon_gem> 25", settings, kMetrics, &icons);
    ASSERT_EQ(layout.runs.size(), 2u);
    const PlacedRun& sprite = layout.runs[0];
    EXPECT_EQ(sprite.kind, PlacedRun::Kind::Sprite);
    // As tall as the font box (ascent + descent, a little less) and square.
    EXPECT_NEAR(sprite.box.h, 20.0f * 0.92f, 1e-3);
    EXPECT_NEAR(sprite.box.w, sprite.box.h, 1e-3);
    EXPECT_NEAR(sprite.box.x, 0.0f, 1e-3);
    const PlacedRun& text = layout.runs[1];
    EXPECT_EQ(text.text, "25");
    // After the sprite and one space of 10 px.
    EXPECT_NEAR(text.box.x, sprite.box.w + 10.0f, 1e-3);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.size.x, sprite.box.w + 10.0f + 20.0f, 1e-3);
    EXPECT_TRUE(layout.missingSprites.empty());
}

TEST(RichTextLayout, WrapsWordsRunByRunAndKeepsSpritesWithTheirWord) {
    const render::SpriteAsset icons = Icons();
    TextLayoutSettings settings;
    settings.fontSize = 20;  // 10 px a character
    settings.maxWidth = 110;
    // "aaaa" 40 + space 10 + "<b>bb</b>cc" 40 fits (90); the next word is a
    // sprite (36.8 wide with the 20 px font) glued to "dd": 56.8 more does
    // not fit after " " on the first line, so it wraps whole, and " eeee"
    // still fits behind it (106.8).
    const TextLayout layout =
        LayoutRichText("aaaa <b>bb</b>cc <sprite name=status_icon_gold>dd eeee", settings, kMetrics, &icons);
    ASSERT_EQ(layout.lines.size(), 2u);
    std::vector<std::pair<std::string, int>> seen;
    for (const PlacedRun& run : layout.runs) {
        seen.emplace_back(run.kind == PlacedRun::Kind::Sprite ? "<gold>" : run.text, run.line);
    }
    const std::vector<std::pair<std::string, int>> expected = {
        {"aaaa", 0}, {"bb", 0}, {"cc", 0}, {"<gold>", 1}, {"dd", 1}, {"eeee", 1}};
    EXPECT_EQ(seen, expected);
    // The bold run keeps its style; the wrapped line starts at the left edge
    // (the space before the wrapped word is dropped).
    EXPECT_TRUE(layout.runs[1].bold);
    EXPECT_NEAR(layout.runs[3].box.x, 0.0f, 1e-3);
    EXPECT_NEAR(layout.lines[0].width, 90.0f, 1e-3);
    EXPECT_NEAR(layout.lines[1].top, 20.0f, 1e-3);
}

TEST(RichTextLayout, BreaksAWordWiderThanTheLineAndAlignsEachLine) {
    TextLayoutSettings settings;
    settings.fontSize = 20;
    settings.maxWidth = 60;
    settings.alignment = HorizontalAlignment::Center;
    const TextLayout layout = LayoutRichText("abcdefghij x", settings, kMetrics, nullptr);
    ASSERT_EQ(layout.lines.size(), 2u);
    ASSERT_GE(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[0].text, "abcdef");
    EXPECT_EQ(layout.runs[1].text, "ghij");
    EXPECT_EQ(layout.runs[2].text, "x");
    // "ghij x" is 60 wide: a full line. "abcdef" also fills its line.
    EXPECT_NEAR(layout.runs[1].box.x, 0.0f, 1e-3);
    const TextLayout centred = LayoutRichText("ab", settings, kMetrics, nullptr);
    EXPECT_NEAR(centred.runs[0].box.x, 20.0f, 1e-3);
}

TEST(RichTextLayout, ReportsSpritesTheAssetLacksAndHonoursLineBreaks) {
    const render::SpriteAsset icons = Icons();
    TextLayoutSettings settings;
    settings.fontSize = 10;
    const TextLayout layout = LayoutRichText("<sprite index=5>a\n\nb<br>c", settings, kMetrics, &icons);
    ASSERT_EQ(layout.missingSprites.size(), 1u);
    EXPECT_EQ(layout.missingSprites[0], "5");
    EXPECT_EQ(layout.lines.size(), 4u);
    EXPECT_NEAR(layout.size.y, 40.0f, 1e-3);
}

}  // namespace
}  // namespace engine::ui

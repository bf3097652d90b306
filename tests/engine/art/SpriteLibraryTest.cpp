#include "engine/art/ArtIds.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::art {
namespace {

// The art painted once for every test of this file (painting takes a moment).
struct PaintedArt : ::testing::Test {
    static void SetUpTestSuite() {
        renderer = render::SdlRenderer::CreateOffscreen(nullptr).release();
        library = new SpriteLibrary();
        library->Build(*renderer);
    }
    static void TearDownTestSuite() {
        delete library;
        delete renderer;
    }
    static render::SdlRenderer* renderer;
    static SpriteLibrary* library;
};
render::SdlRenderer* PaintedArt::renderer = nullptr;
SpriteLibrary* PaintedArt::library = nullptr;

// The share of a picture's pixels that are drawn (not transparent).
float Coverage(const render::PixelBuffer& image) {
    int drawn = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) drawn += image.Pixel(x, y)[3] > 128 ? 1 : 0;
    }
    return image.Empty() ? 0.0f : static_cast<float>(drawn) / static_cast<float>(image.width * image.height);
}

// How different two pictures of one size are: the mean difference of
// their colours and alphas over every third pixel, 0 (same) to 1.
float Difference(const render::PixelBuffer& a, const render::PixelBuffer& b) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 4 <= a.bytes.size(); i += 12) {
        for (std::size_t c = 0; c < 4; ++c) sum += std::abs(int(a.bytes[i + c]) - int(b.bytes[i + c]));
        count += 4;
    }
    return static_cast<float>(sum / (255.0 * static_cast<double>(count)));
}

TEST_F(PaintedArt, EveryIdTheGameAsksForIsThereAndDrawn) {
    std::vector<std::string> wanted;
    for (int level = 1; level <= kDollCount; ++level) wanted.push_back(DollSpriteId(level));
    for (auto kind : kBoxKinds) wanted.push_back(BoxSpriteId(kind));
    for (auto state : kCellStates) wanted.push_back(CellSpriteId("Base", state));
    for (auto kind : kBoosterKinds) wanted.push_back(BoosterSpriteId(kind));
    for (auto colour : kButtonColours) wanted.push_back(ButtonSpriteId(colour));
    for (auto frame : kCardFrames) wanted.push_back("Frame-" + std::string(frame));
    for (int d = 0; d <= 9; ++d) wanted.push_back(DigitSpriteId(d));
    for (int level : {1, 10, 29, 39, 40, 120}) wanted.push_back(LevelBadgeSpriteId(level));
    for (auto id : {kGoldIcon, kCrystalIcon, kSkullIcon, kEnergyIcon, kLootIcon, kRareLootIcon, kExperienceIcon,
                    kPanel, kPanelHeader, kSlotFrame, kBarBack, kBarFill, kBackground}) {
        wanted.emplace_back(id);
    }
    for (const std::string& id : wanted) {
        const render::SpriteRef sprite = library->Find(id);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_NE(sprite->texture, render::kNoTexture) << id;
        EXPECT_GT(Coverage(library->Pixels(id)), 0.04f) << id;
    }
    EXPECT_EQ(DollSpriteId(1), "Doll-01");
    EXPECT_EQ(DollSpriteId(100), "Doll-100");
    // Sliced pictures carry their borders.
    EXPECT_FALSE(library->Find(ButtonSpriteId("Green"))->border.IsZero());
}

TEST_F(PaintedArt, EveryDollLooksDifferentFromEveryOther) {
    std::vector<render::PixelBuffer> dolls;
    for (int level = 1; level <= kDollCount; ++level) dolls.push_back(library->Pixels(DollSpriteId(level)));
    float closest = 1.0f;
    std::pair<int, int> pair;
    for (std::size_t i = 0; i < dolls.size(); ++i) {
        for (std::size_t j = i + 1; j < dolls.size(); ++j) {
            const float d = Difference(dolls[i], dolls[j]);
            if (d < closest) {
                closest = d;
                pair = {static_cast<int>(i) + 1, static_cast<int>(j) + 1};
            }
        }
    }
    EXPECT_GT(closest, 0.03f) << "dolls " << pair.first << " and " << pair.second << " look alike";
}

// A doll's level is its label's to show, on its badge: the picture itself
// leaves the badge's corner empty, so the level never shows twice.
TEST_F(PaintedArt, DollPicturesCarryNoLevelOfTheirOwn) {
    for (int level = 1; level <= kDollCount; ++level) {
        const render::PixelBuffer doll = library->Pixels(DollSpriteId(level));
        int drawn = 0;
        for (int y = 150; y < 190; ++y) {
            for (int x = 150; x < 190; ++x) drawn += doll.Pixel(x, y)[3] > 200 ? 1 : 0;
        }
        EXPECT_LT(drawn, 80) << "doll " << level << " paints something in its badge's corner";
    }
    EXPECT_EQ(LevelBadgeSpriteId(1), "LevelBadge-Bronze");
    EXPECT_EQ(LevelBadgeSpriteId(19), "LevelBadge-Silver");
    EXPECT_EQ(LevelBadgeSpriteId(45), "LevelBadge-Amethyst");
    EXPECT_EQ(LevelBadgeSpriteId(120), "LevelBadge-Amethyst");
}

TEST_F(PaintedArt, TextsFindTheInlineSpritesTheGameNames) {
    const auto standard = library->Asset(kDefaultSpriteAsset);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(standard->ByIndex(0), library->Find(kCrystalIcon));
    for (const char* name : {"status_icon_gem", "status_icon_gold", "Crystal", "Coin", "XP"}) {
        EXPECT_NE(standard->ByName(name), nullptr) << name;
    }
    const auto digits = library->Asset(kDigitsSpriteAsset);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->ByIndex(7), library->Find(DigitSpriteId(7)));
    EXPECT_EQ(library->Asset(kChecksSpriteAsset)->ByIndex(1), library->Find(kCrossIcon));
}

TEST(SpriteLibrary, HeadlessArtIsMeasuredNotPaintedAndUnknownIdsAreReportedOnce) {
    render::NullRenderer renderer;
    SpriteLibrary library;
    library.Build(renderer);
    EXPECT_FALSE(library.Painted());
    EXPECT_TRUE(library.Pixels(DollSpriteId(1)).Empty());
    const render::SpriteRef doll = library.Find(DollSpriteId(45));
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->Size(), (Vec2{192, 192}));
    EXPECT_EQ(renderer.LiveTextures(), library.PageCount());

    log::Capture capture;
    EXPECT_EQ(library.Get("Doll-99"), library.Find(kMissing));
    EXPECT_EQ(library.Get("Doll-99"), library.Find(kMissing));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], "Sprite \"Doll-99\" not found");

    library.Release();
    EXPECT_EQ(renderer.LiveTextures(), 0u);
}

}  // namespace
}  // namespace engine::art

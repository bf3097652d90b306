/*
 * Checks the game's sprites under an offscreen renderer that really paints them and under a null
 * renderer that does not. The fixture builds one renderer and one library for its whole suite, and
 * its tests only read from them. The tests that count textures build their own pair, because
 * painting happens page by page on demand and another test's reads would change the counts.
 */
#include "app/GameArt.h"
#include "economy/art/BoosterIconArt.h"
#include "economy/art/BoxArt.h"
#include "economy/art/CellArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "field/art/DollArt.h"
#include "shell/art/ArtIds.h"

#include <gtest/gtest.h>

namespace game::art {
namespace {

using engine::Vec2;
namespace log = engine::log;
namespace render = engine::render;

// The game's art painted once for every test of this file (painting takes a moment).
struct PaintedGameArt : ::testing::Test {
    static void SetUpTestSuite() {
        renderer = render::SdlRenderer::CreateOffscreen(nullptr).release();
        library = new SpriteLibrary();
        library->Build(*renderer, app::GameArt());
    }
    static void TearDownTestSuite() {
        // The suite owns both raw pointers. The library goes first because it was built on the
        // renderer.
        delete library;
        delete renderer;
    }
    static render::SdlRenderer* renderer;
    static SpriteLibrary* library;
};
render::SdlRenderer* PaintedGameArt::renderer = nullptr;
SpriteLibrary* PaintedGameArt::library = nullptr;

// The share of a picture's pixels that are drawn (not transparent).
float Coverage(const render::PixelBuffer& image) {
    int drawn = 0;
    for (int y = 0; y < image.height; ++y) {
        // The fourth byte of a pixel is its alpha; only values above 128 count, so faint edges do
        // not.
        for (int x = 0; x < image.width; ++x) drawn += image.Pixel(x, y)[3] > 128 ? 1 : 0;
    }
    // An empty picture gives 0 rather than 0 divided by 0, so it fails a coverage check just as a
    // blank one does.
    return image.Empty() ? 0.0f : static_cast<float>(drawn) / static_cast<float>(image.width * image.height);
}

TEST_F(PaintedGameArt, EveryIdTheGameAsksForIsThereAndDrawn) {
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
                    kPanel, kPanelHeader, kSlotFrame, kBarBack, kBarFill, kBackground, kLoadingMascot}) {
        wanted.emplace_back(id);
    }
    for (const std::string& id : wanted) {
        const render::SpriteRef sprite = library->Find(id);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_NE(sprite->texture, render::kNoTexture) << id;
        // In a 192 by 192 picture of 36864 pixels, more than 0.04 means at least 1475 drawn ones,
        // which catches blank art without fixing what it looks like.
        EXPECT_GT(Coverage(library->Pixels(id)), 0.04f) << id;
    }
    // Numbers are padded to two digits, and longer ones are kept whole.
    EXPECT_EQ(DollSpriteId(1), "Doll-01");
    EXPECT_EQ(DollSpriteId(100), "Doll-100");
    EXPECT_EQ(kLoadingMascot, DollSpriteId(7));
    // Sliced pictures carry their borders.
    EXPECT_FALSE(library->Find(ButtonSpriteId("Green"))->border.IsZero());
}

TEST_F(PaintedGameArt, TextsFindTheInlineSpritesTheGameNames) {
    const auto standard = library->Asset(kDefaultSpriteAsset);
    ASSERT_NE(standard, nullptr);
    // The same sprite must come back by index and by id, so a reordered asset fails here.
    EXPECT_EQ(standard->ByIndex(0), library->Find(kCrystalIcon));
    for (const char* name : {"status_icon_gem", "status_icon_gold", "Crystal", "Coin", "XP"}) {
        EXPECT_NE(standard->ByName(name), nullptr) << name;
    }
    const auto digits = library->Asset(kDigitsSpriteAsset);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->ByIndex(7), library->Find(DigitSpriteId(7)));
    EXPECT_EQ(library->Asset(kChecksSpriteAsset)->ByIndex(1), library->Find(kCrossIcon));
}

TEST(GameArt, OnlyThePagesOfWhatIsShownArePainted) {
    const std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::CreateOffscreen(nullptr);
    ASSERT_NE(renderer, nullptr);
    SpriteLibrary library;
    library.Build(*renderer, app::GameArt());
    // Building the library has uploaded nothing yet, which is the baseline for the counts below.
    EXPECT_EQ(renderer->UploadedTextures(), 0u);
    // The low dolls, the higher dolls and the task windows' pictures lie on
    // pages apart from the field's boxes and cells.
    const render::TextureId field = library.Find(BoxSpriteId(kBoxKinds[0]))->texture;
    // Looking up a texture id paints nothing: the count is only 1 after the first read of pixels
    // below, although sprites of several pages have been looked up by then.
    const render::TextureId low = library.Find(DollSpriteId(1))->texture;
    const render::TextureId high = library.Find(DollSpriteId(kDollCount))->texture;
    EXPECT_NE(low, field);
    EXPECT_NE(high, low);
    EXPECT_EQ(library.Find(DollSpriteId(2))->texture, low);
    EXPECT_NE(library.Find(BoosterSpriteId(kBoosterKinds[0]))->texture, field) << "boosters are not the field's";
    EXPECT_FALSE(library.Pixels(DollSpriteId(1)).Empty());
    EXPECT_EQ(renderer->UploadedTextures(), 1u) << "reading the first doll paints its page alone";
    EXPECT_GT(Coverage(library.Pixels(DollSpriteId(kDollCount))), 0.04f);
    // The last doll lies on another page, so reading it adds exactly one upload.
    EXPECT_EQ(renderer->UploadedTextures(), 2u);
}

TEST(GameArt, HeadlessArtIsMeasuredNotPaintedAndUnknownIdsAreReportedOnce) {
    render::NullRenderer renderer;
    SpriteLibrary library;
    library.Build(renderer, app::GameArt());
    EXPECT_FALSE(library.Painted());
    EXPECT_TRUE(library.Pixels(DollSpriteId(1)).Empty());
    const render::SpriteRef doll = library.Find(DollSpriteId(45));
    ASSERT_NE(doll, nullptr);
    // The size is known even though no pixels exist.
    EXPECT_EQ(doll->Size(), (Vec2{192, 192}));
    // One texture is held per page even with nothing painted, and Release below must give all of
    // them back.
    EXPECT_EQ(renderer.LiveTextures(), library.PageCount());

    log::Capture capture;
    // Asking twice shows both rules at once: each Get falls back to the kMissing sprite, but only
    // one error is logged.
    EXPECT_EQ(library.Get("Doll-99"), library.Find(kMissing));
    EXPECT_EQ(library.Get("Doll-99"), library.Find(kMissing));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], "Sprite \"Doll-99\" not found");

    library.Release();
    EXPECT_EQ(renderer.LiveTextures(), 0u);
}

}  // namespace
}  // namespace game::art

/*
 * Checks how a SpriteLibrary turns a list of art pieces into sprites on shared texture pages.
 * Build takes the list, drops pieces it cannot use, packs the rest and resolves the assets, after
 * which pictures are found by id. With a NullRenderer nothing is painted but sizes and places are
 * still worked out, which is enough for the lookup, error and packing tests. The painting test
 * needs the offscreen renderer to read pixels back. Each test builds its own library, and the
 * headless lookup test also releases it.
 */
#include "engine/art/SpriteLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::art {
namespace {

ArtPiece Square(std::string id, int side, Color colour) {
    return ArtPiece{std::move(id), side, side, {},
                    [side, colour](Painter& p) {
                        // A corner radius of 0 fills the square right into its corners, so a pixel
                        // near the edge has the full colour.
                        p.Fill(shapes::RoundRect({0, 0, static_cast<float>(side), static_cast<float>(side)}, 0),
                               colour);
                    }};
}

// A small list: three pictures, one of them twice, a missing picture and
// an asset of two of them.
ArtList SmallList() {
    ArtList list;
    list.pieces.push_back(Square("Red", 32, Color{1, 0, 0, 1}));
    list.pieces.push_back(Square("Blue", 48, Color{0, 0, 1, 1}));
    // Differs from the first "Red" in size and colour, so either one tells which of the two was
    // kept.
    list.pieces.push_back(Square("Red", 16, Color{0, 1, 0, 1}));
    list.pieces.push_back(Square("Unknown", 20, Color{1, 0, 1, 1}));
    // Entries pair a name within the asset with the id of a picture. Their order sets the index,
    // so "blue" is 0 and "red" is 1.
    list.assets.push_back({"Colours", {{"blue", "Blue"}, {"red", "Red"}}});
    // Names the picture that Get hands out for an id it does not know; it has to be among the
    // pieces itself.
    list.missing = "Unknown";
    return list;
}

TEST(SpriteLibrary, ServesTheListedPiecesAndTheirAssetsMeasuredForAHeadlessRenderer) {
    render::NullRenderer renderer;
    SpriteLibrary library;
    library.Build(renderer, SmallList());
    EXPECT_FALSE(library.Painted());
    // The ids come in the order of the list, with the repeated one left out.
    EXPECT_EQ(library.Ids(), (std::vector<std::string>{"Red", "Blue", "Unknown"}));
    ASSERT_TRUE(library.Has("Blue"));
    EXPECT_EQ(library.Find("Blue")->Size(), (Vec2{48, 48}));
    EXPECT_EQ(library.Find("Red")->Size(), (Vec2{32, 32})) << "the first piece of an id is kept";
    // Without painting there are no pixels to read, and the result is an empty buffer instead of
    // an error.
    EXPECT_TRUE(library.Pixels("Red").Empty());
    // There is one texture per page, not one per picture.
    EXPECT_EQ(renderer.LiveTextures(), library.PageCount());

    const auto colours = library.Asset("Colours");
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->ByIndex(0), library.Find("Blue"));
    EXPECT_EQ(colours->ByName("red"), library.Find("Red"));
    EXPECT_EQ(library.Asset("Other"), nullptr);

    log::Capture capture;
    EXPECT_EQ(library.Get("Green"), library.Find("Unknown"));
    EXPECT_EQ(library.Get("Green"), library.Find("Unknown"));
    // Two requests for the same unknown id log a single error, so a picture asked for every frame
    // does not flood the log.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0], "Sprite \"Green\" not found");

    library.Release();
    EXPECT_EQ(renderer.LiveTextures(), 0u);
}

// Bad pieces and assets are logged and left out; the rest is served.
TEST(SpriteLibrary, LeavesOutWhatCannotBePaintedAndNamesIt) {
    struct Case {
        const char* name;
        ArtPiece piece;
        const char* error;
    };
    const Case cases[] = {
        {"no id", ArtPiece{"", 8, 8, {}, [](Painter&) {}}, "Art piece \"\" of 8x8 pixels cannot be painted; it is left out"},
        {"no width", ArtPiece{"Flat", 0, 8, {}, [](Painter&) {}},
         "Art piece \"Flat\" of 0x8 pixels cannot be painted; it is left out"},
        {"negative height", ArtPiece{"Under", 8, -3, {}, [](Painter&) {}},
         "Art piece \"Under\" of 8x-3 pixels cannot be painted; it is left out"},
        {"no paint", ArtPiece{"Blank", 8, 8, {}, nullptr},
         "Art piece \"Blank\" of 8x8 pixels cannot be painted; it is left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render::NullRenderer renderer;
        SpriteLibrary library;
        ArtList list;
        list.pieces.push_back(c.piece);
        list.pieces.push_back(Square("Kept", 8, Color{1, 1, 1, 1}));
        // The second entry points to the piece that is left out, to show that an asset survives a
        // missing picture.
        list.assets.push_back({"Some", {{"kept", "Kept"}, {"gone", c.piece.id}}});
        log::Capture capture;
        library.Build(renderer, std::move(list));
        // At least one, because the asset's broken entry may be logged as well; the error about
        // the piece comes first.
        ASSERT_GE(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0], c.error);
        EXPECT_EQ(library.Ids(), (std::vector<std::string>{"Kept"}));
        EXPECT_EQ(library.Asset("Some")->ByIndex(1), nullptr);
        // No missing picture named: an unknown id gives none.
        EXPECT_EQ(library.Get("Other"), nullptr);
    }
}

TEST(SpriteLibrary, PaintsThePiecesIntoItsPages) {
    const std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::CreateOffscreen(nullptr);
    ASSERT_NE(renderer, nullptr);
    SpriteLibrary library;
    library.Build(*renderer, SmallList());
    ASSERT_TRUE(library.Painted());
    const render::PixelBuffer blue = library.Pixels("Blue");
    // Pixels returns the picture alone, cut out of its page, so the width is the piece's own 48.
    ASSERT_EQ(blue.width, 48);
    // Channels are in the order red, green, blue, alpha, so index 2 is blue.
    EXPECT_EQ(blue.Pixel(24, 24)[2], 255);
    EXPECT_EQ(blue.Pixel(24, 24)[0], 0);
    const render::PixelBuffer red = library.Pixels("Red");
    ASSERT_EQ(red.width, 32);
    // Red at full strength again shows the first piece of that id, since the second is green.
    EXPECT_EQ(red.Pixel(3, 3)[0], 255);
    EXPECT_NE(library.Find("Red")->texture, render::kNoTexture);
}

TEST(SpriteLibrary, MakesEachPageOnlyAsLargeAsThePicturesOnItNeed) {
    // Each picture takes its side and two pixels of padding all round;
    // shelves are filled tallest first, and a page is at most 2048 a side.
    struct Case {
        const char* what;
        std::vector<int> sides;
        std::vector<Vec2> pageOfEach;  // the texture size each picture is on
    };
    // For sides 32 and 48 the padded sizes are 36 and 52: side by side they are 88 wide, and the
    // taller one sets the height of 52. Of 1000, 1000 and 900, two fill a shelf of 2008; a further
    // 904 would exceed 2048, so it starts a second shelf and the height is 1004 + 904 = 1908. Two
    // pictures of 1504 fit neither side by side nor one above the other, so each gets its own
    // page.
    const std::vector<Case> cases = {
        {"one small picture", {32}, {{36, 36}}},
        {"two on one shelf", {32, 48}, {{88, 52}, {88, 52}}},
        {"a second shelf", {1000, 1000, 900}, {{2008, 1908}, {2008, 1908}, {2008, 1908}}},
        {"a second page", {1500, 1500}, {{1504, 1504}, {1504, 1504}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        render::NullRenderer renderer;
        ArtList list;
        for (std::size_t i = 0; i < c.sides.size(); ++i) {
            // The index gives each picture its own id, "P0", "P1" and so on; pieces with equal ids
            // would be dropped as repeats.
            list.pieces.push_back(Square(std::string(1, 'P').append(std::to_string(i)), c.sides[i], Color{1, 1, 1, 1}));
        }
        SpriteLibrary library;
        library.Build(renderer, std::move(list));
        for (std::size_t i = 0; i < c.sides.size(); ++i) {
            const render::SpriteRef sprite = library.Find(std::string(1, 'P').append(std::to_string(i)));
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->textureSize.x, c.pageOfEach[i].x) << i;
            EXPECT_EQ(sprite->textureSize.y, c.pageOfEach[i].y) << i;
            // The page is cut to what its pictures need, so this makes sure that none of them
            // reaches over the edge.
            EXPECT_LE(sprite->region.x + sprite->region.w, static_cast<int>(sprite->textureSize.x));
            EXPECT_LE(sprite->region.y + sprite->region.h, static_cast<int>(sprite->textureSize.y));
        }
    }
}

}  // namespace
}  // namespace engine::art

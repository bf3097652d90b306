#include "engine/art/SpriteLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::art {
namespace {

ArtPiece Square(std::string id, Color colour) {
    return ArtPiece{std::move(id), 32, 32, {},
                    [colour](Painter& p) { p.Fill(shapes::RoundRect({0, 0, 32, 32}, 4), colour); }};
}

TEST(SpriteLibraryAddTest, PicturesAddedAfterTheBuildArePaintedOnPagesOfTheirOwn) {
    const std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::CreateOffscreen(nullptr);
    ASSERT_NE(renderer, nullptr);
    SpriteLibrary library;
    {
        log::Capture log;
        library.Add({Square("Early", Color{1, 0, 0, 1})});
        EXPECT_FALSE(log.Warnings().empty());
    }
    ArtList listed;
    listed.pieces.push_back(Square("Listed", Color{1, 0, 0, 1}));
    library.Build(*renderer, std::move(listed));
    EXPECT_FALSE(library.Has("Early"));
    const std::size_t pages = library.PageCount();
    const render::SpriteRef first = library.Find("Listed");
    ASSERT_NE(first, nullptr);

    library.Add({Square("Added", Color{0, 0, 1, 1}), Square("Listed", Color{0, 1, 0, 1}),
                 Square("Added", Color{1, 1, 0, 1})});
    EXPECT_EQ(library.PageCount(), pages + 1);
    ASSERT_TRUE(library.Has("Added"));
    EXPECT_NE(library.Find("Added")->texture, first->texture);
    // The page of one added picture holds that picture, not a whole page.
    EXPECT_EQ(library.Find("Added")->textureSize.x, 36.0f);
    EXPECT_EQ(library.Find("Added")->textureSize.y, 36.0f);
    EXPECT_EQ(library.Find("Listed"), first);
    const render::PixelBuffer added = library.Pixels("Added");
    ASSERT_EQ(added.width, 32);
    EXPECT_EQ(added.Pixel(16, 16)[2], 255);
    EXPECT_EQ(added.Pixel(16, 16)[0], 0);

    library.Add({Square("Added", Color{1, 1, 1, 1})});
    EXPECT_EQ(library.PageCount(), pages + 1);
}

}  // namespace
}  // namespace engine::art

/*
 * Covers pictures added to a SpriteLibrary after it was built, and when its pages are painted.
 * Build lays out the listed pieces, and each later Add that brings new ids makes a further page
 * for them. Pages are painted on demand, by drawing one of their pictures in a frame or by reading
 * its pixels. The tests use an offscreen renderer, since they look at real pixels and count
 * texture uploads.
 */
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
        // Adding before Build gives a warning and keeps nothing, which the check for "Early" after
        // the build confirms.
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

    // Of these three pieces only the first is new: "Listed" is already in the library and the
    // second "Added" repeats an id. They make one page with one picture.
    library.Add({Square("Added", Color{0, 0, 1, 1}), Square("Listed", Color{0, 1, 0, 1}),
                 Square("Added", Color{1, 1, 0, 1})});
    EXPECT_EQ(library.PageCount(), pages + 1);
    ASSERT_TRUE(library.Has("Added"));
    EXPECT_NE(library.Find("Added")->texture, first->texture);
    // The page of one added picture holds that picture, not a whole page.
    EXPECT_EQ(library.Find("Added")->textureSize.x, 36.0f);
    // The side is 32 pixels plus 2 of padding at either edge.
    EXPECT_EQ(library.Find("Added")->textureSize.y, 36.0f);
    // A reference handed out earlier stays valid, and the added piece of the same id does not
    // replace it.
    EXPECT_EQ(library.Find("Listed"), first);
    const render::PixelBuffer added = library.Pixels("Added");
    ASSERT_EQ(added.width, 32);
    EXPECT_EQ(added.Pixel(16, 16)[2], 255);
    // Blue without red shows that the first "Added" was painted; the yellow one would give 255
    // here.
    EXPECT_EQ(added.Pixel(16, 16)[0], 0);

    // A call that brings no new id makes no page.
    library.Add({Square("Added", Color{1, 1, 1, 1})});
    EXPECT_EQ(library.PageCount(), pages + 1);
}

TEST(SpriteLibraryAddTest, APageIsPaintedOnlyWhenOneOfItsPicturesIsShown) {
    const std::unique_ptr<render::SdlRenderer> renderer = render::SdlRenderer::CreateOffscreen(nullptr);
    ASSERT_NE(renderer, nullptr);
    SpriteLibrary library;
    ArtList listed;
    listed.pieces.push_back(Square("Listed", Color{1, 0, 0, 1}));
    library.Build(*renderer, std::move(listed));
    library.Add({Square("Portrait", Color{0, 1, 0, 1})});
    library.Add({Square("Photo", Color{0, 0, 1, 1}), Square("Other photo", Color{1, 1, 0, 1})});
    // One page from the build and one for each Add; the two photos share theirs.
    ASSERT_EQ(library.PageCount(), 3u);
    EXPECT_EQ(renderer->UploadedTextures(), 0u) << "no page is painted before it is shown";

    // A frame that draws the portrait paints its page alone.
    const render::SpriteRef portrait = library.Find("Portrait");
    ASSERT_NE(portrait, nullptr);
    // The capture is asked for before the frame begins, so that ReadFrame has the finished frame
    // to return.
    renderer->RequestCapture();
    renderer->BeginFrame({0, 0, 0, 1});
    // The region is the picture's place on its page and serves as the source rectangle.
    const render::RectI& r = portrait->region;
    renderer->DrawSprite({portrait->texture,
                          {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)},
                          {100, 100, 32, 32},
                          {1, 1, 1, 1}});
    renderer->EndFrame();
    render::PixelBuffer frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    // (116, 116) is the middle of the 32-pixel square drawn at (100, 100). The frame was cleared
    // to black, so green can only come from the sprite.
    EXPECT_GT(frame.At(116, 116).g, 0.9f);
    EXPECT_EQ(renderer->UploadedTextures(), 1u);
    // A page of 36 by 36 pixels at 4 bytes each, 5184 bytes.
    EXPECT_EQ(renderer->UploadedTextureBytes(), 36u * 36u * 4u);

    // Reading a picture paints its page, with both of its pictures in place.
    const render::PixelBuffer other = library.Pixels("Other photo");
    ASSERT_EQ(other.width, 32);
    EXPECT_EQ(other.Pixel(16, 16)[0], 255);
    EXPECT_EQ(other.Pixel(16, 16)[2], 0);
    EXPECT_EQ(library.Pixels("Photo").Pixel(16, 16)[2], 255);
    // Two pictures were read but they share a page, so the count rises by one. The page of
    // "Listed" is still unpainted.
    EXPECT_EQ(renderer->UploadedTextures(), 2u);
}

}  // namespace
}  // namespace engine::art

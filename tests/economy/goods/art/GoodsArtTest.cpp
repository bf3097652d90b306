/*
 * Paints the goods icons in memory and checks them as pictures and as a set. PaintAll runs the
 * paint function of each piece and measures the resulting pixels, and both tests start from its
 * list. One test matches the painted ids against the ids that the goods and gods data ask for. The
 * other shrinks each icon to a coarse grid and compares the grids pair by pair, so that two icons
 * that look alike when small fail.
 */
#include "economy/goods/art/GoodsArt.h"
#include "engine/art/Painter.h"
#include "engine/render/PixelBuffer.h"
#include "tests/support/GameTestData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr int kPhone = 16;

// The picture shrunk to a square of kPhone pixels, as a phone shows a small
// icon: the mean colour (weighted by coverage) and coverage of each block.
std::vector<std::array<float, 4>> Shrunk(const engine::render::PixelBuffer& image) {
    // Blocks start at zero because the loop below only adds to them.
    std::vector<std::array<float, 4>> blocks(kPhone * kPhone, {0, 0, 0, 0});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            const float a = p[3] / 255.0f;
            // Evaluated left to right, so the row is cut to a whole number before it is multiplied
            // by kPhone. In a 128 by 128 picture, y = 20 gives row 2 and x = 127 gives column 15,
            // hence block 2 * 16 + 15 = 47.
            const int index = y * kPhone / image.height * kPhone + x * kPhone / image.width;
            auto& block = blocks[static_cast<std::size_t>(index)];
            // Weighting by alpha keeps the colour stored in fully transparent pixels out of the
            // sum.
            for (int c = 0; c < 3; ++c) block[static_cast<std::size_t>(c)] += p[c] / 255.0f * a;
            block[3] += a;
        }
    }
    const float area = static_cast<float>(image.width * image.height) / (kPhone * kPhone);
    for (auto& block : blocks) {
        for (float& v : block) v /= area;
    }
    return blocks;
}

// Mean absolute difference over all blocks and channels: 0 for equal pictures, 1 at most. Both
// lists must have the same length, since b is read by a's indices.
float Difference(const std::vector<std::array<float, 4>>& a, const std::vector<std::array<float, 4>>& b) {
    float sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t c = 0; c < 4; ++c) sum += std::fabs(a[i][c] - b[i][c]);
    }
    return sum / static_cast<float>(a.size() * 4);
}

struct Painted {
    std::string id;
    engine::render::PixelBuffer pixels;
    float coverage = 0;
    bool hasDarkRim = false;
};

std::vector<Painted> PaintAll() {
    const GameData& data = TestGameData();
    std::vector<Painted> out;
    for (engine::art::ArtPiece& piece : GoodsArt(data.goodResources, data.sprites)) {
        engine::art::Painter painter(piece.width, piece.height);
        piece.paint(painter);
        Painted painted{piece.id, painter.Result()};
        int covered = 0;
        for (int y = 0; y < painted.pixels.height; ++y) {
            for (int x = 0; x < painted.pixels.width; ++x) {
                const std::uint8_t* p = painted.pixels.Pixel(x, y);
                if (p[3] > 200) ++covered;
                // Opaque and dark means a channel sum under 200 of 765: (60, 60, 60) counts, (70,
                // 70, 70) does not. One such pixel is enough.
                if (p[3] > 200 && p[0] + p[1] + p[2] < 200) painted.hasDarkRim = true;
            }
        }
        painted.coverage = static_cast<float>(covered) / static_cast<float>(piece.width * piece.height);
        out.push_back(std::move(painted));
    }
    return out;
}

TEST(GoodsArtTest, EveryKindOfGoodAndEveryGodHasItsOwnIcon) {
    const GameData& data = TestGameData();
    const std::vector<Painted> icons = PaintAll();
    std::set<std::string> ids;
    for (const Painted& icon : icons) ids.insert(icon.id);
    for (const auto& member : EnumUtils<EGoodName>::Members()) {
        const GoodSprite* sprite = data.goodResources.goods.Find(member.value);
        ASSERT_NE(sprite, nullptr) << member.name;
        EXPECT_TRUE(ids.contains(sprite->sprite.id)) << member.name;
    }
    for (const MetaCharacterVo& god : data.tables.metaCharacters.GetData()) {
        const SpriteSlot* slot = data.goodResources.openTheGoddessSprites.sprites.Find(god.id);
        ASSERT_NE(slot, nullptr) << god.id;
        EXPECT_TRUE(ids.contains(slot->id)) << god.id;
    }
    // The set drops duplicates, so equal sizes prove that no two pieces share an id.
    EXPECT_EQ(ids.size(), icons.size());
}

TEST(GoodsArtTest, IconsAreBoldOutlinedAndTellApartAtPhoneSize) {
    const std::vector<Painted> icons = PaintAll();
    std::vector<std::vector<std::array<float, 4>>> small;
    for (const Painted& icon : icons) {
        SCOPED_TRACE(icon.id);
        EXPECT_GT(icon.coverage, 0.25f);
        EXPECT_TRUE(icon.hasDarkRim);
        small.push_back(Shrunk(icon.pixels));
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Starting at i + 1 compares each pair once and leaves out an icon against itself, whose
        // difference of 0 would fail.
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_GT(Difference(small[i], small[j]), 0.03f) << icons[i].id << " and " << icons[j].id;
        }
    }
}

}  // namespace
}  // namespace game::testing

#include "field/art/DollArt.h"

#include "engine/art/Painter.h"
#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace game::art {
namespace {

using engine::render::PixelBuffer;

// Every picture of the doll family, painted by id.
std::map<std::string, PixelBuffer> PaintedDolls() {
    std::vector<engine::art::ArtPiece> pieces;
    AddDollArt(pieces);
    std::map<std::string, PixelBuffer> out;
    for (const auto& piece : pieces) {
        engine::art::Painter painter(piece.width, piece.height);
        piece.paint(painter);
        out.emplace(piece.id, painter.Result());
    }
    return out;
}

const std::map<std::string, PixelBuffer>& Dolls() {
    static const std::map<std::string, PixelBuffer> painted = PaintedDolls();
    return painted;
}

// How different two pictures of one size are: the mean difference of
// their colours and alphas over every third pixel, 0 (same) to 1.
float Difference(const PixelBuffer& a, const PixelBuffer& b) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 4 <= a.bytes.size(); i += 12) {
        for (std::size_t c = 0; c < 4; ++c) sum += std::abs(int(a.bytes[i + c]) - int(b.bytes[i + c]));
        count += 4;
    }
    return static_cast<float>(sum / (255.0 * static_cast<double>(count)));
}

TEST(DollArt, NamesADollForEveryLevelAndABadgeForEveryTier) {
    EXPECT_EQ(Dolls().size(), static_cast<std::size_t>(kDollCount) + kLevelBadgeTiers.size());
    for (int level = 1; level <= kDollCount; ++level) EXPECT_EQ(Dolls().count(DollSpriteId(level)), 1u) << level;
    // Shown levels and their badges; a level out of range takes the nearest tier.
    const std::pair<int, const char*> badges[] = {
        {1, "LevelBadge-Bronze"},    {9, "LevelBadge-Bronze"},    {10, "LevelBadge-Silver"},
        {19, "LevelBadge-Silver"},   {29, "LevelBadge-Gold"},     {39, "LevelBadge-Ruby"},
        {40, "LevelBadge-Amethyst"}, {45, "LevelBadge-Amethyst"}, {120, "LevelBadge-Amethyst"},
        {-3, "LevelBadge-Bronze"}};
    for (const auto& [level, id] : badges) {
        EXPECT_EQ(LevelBadgeSpriteId(level), id) << level;
        EXPECT_EQ(Dolls().count(id), 1u) << id;
    }
    EXPECT_EQ(DollSpriteId(1), "Doll-01");
    EXPECT_EQ(DollSpriteId(100), "Doll-100");
}

TEST(DollArt, EveryDollLooksDifferentFromEveryOther) {
    float closest = 1.0f;
    std::pair<int, int> pair;
    for (int i = 1; i <= kDollCount; ++i) {
        for (int j = i + 1; j <= kDollCount; ++j) {
            const float d = Difference(Dolls().at(DollSpriteId(i)), Dolls().at(DollSpriteId(j)));
            if (d < closest) {
                closest = d;
                pair = {i, j};
            }
        }
    }
    EXPECT_GT(closest, 0.03f) << "dolls " << pair.first << " and " << pair.second << " look alike";
}

// A doll's level is its label's to show, on its badge: the picture itself
// leaves the badge's corner empty, so the level never shows twice.
TEST(DollArt, DollPicturesCarryNoLevelOfTheirOwn) {
    for (int level = 1; level <= kDollCount; ++level) {
        const PixelBuffer& doll = Dolls().at(DollSpriteId(level));
        ASSERT_EQ(doll.width, 192);
        int drawn = 0;
        for (int y = 150; y < 190; ++y) {
            for (int x = 150; x < 190; ++x) drawn += doll.Pixel(x, y)[3] > 200 ? 1 : 0;
        }
        EXPECT_LT(drawn, 80) << "doll " << level << " paints something in its badge's corner";
    }
}

}  // namespace
}  // namespace game::art

#include "monetization/photopack/PhotoPackPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using namespace photo_pack;

struct SizeCase {
    std::vector<int> missing;
    int start;
    int expected;
};

TEST(PhotoPackPlacementTest, ThePackNeverSellsMorePhotosThanTheListMisses) {
    const SizeCase cases[] = {
        {{5, 5, 5}, 0, 3},
        {{1, 5, 5}, 0, 3},  // one for her, two for the next
        {{1, 1, 0}, 0, 2},  // only two missing from her on
        {{0, 0, 0}, 0, 0},
        {{3, 0, 0}, 1, 0},  // the ones before her do not count
        {{5, 5, 4}, 2, 2},  // the last goddess: at most two
        {{5, 5, 1}, 2, 1},  // and never more than she misses
        {{5, 5, 0}, 2, 0},
        {{5, 5, 5}, 3, 0},  // an altar index outside the list
        {{5, 5, 5}, -1, 0},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(PackSize(c.missing, c.start), c.expected) << "start " << c.start;
    }
}

struct PlaceCase {
    std::vector<int> missing;
    int start;
    int count;
    std::vector<int> expected;
};

TEST(PhotoPackPlacementTest, PhotosHerGoddessCannotTakeArePassedDownTheListUntilPlaced) {
    const PlaceCase cases[] = {
        {{5, 5, 5}, 0, 3, {3, 0, 0}},
        {{1, 5, 5}, 0, 3, {1, 2, 0}},
        {{1, 1, 5}, 0, 3, {1, 1, 1}},  // past the next goddess too
        {{0, 0, 5, 5}, 1, 3, {0, 0, 3, 0}},
        {{2, 0, 1}, 1, 3, {2, 0, 1}},  // the end of the list: the gods before her
        {{0, 0, 1}, 2, 3, {0, 0, 1}},  // no god misses more: two left
        {{5, 5}, 0, 0, {0, 0}},
        {{5, 5}, 2, 3, {0, 0}},
    };
    for (const PlaceCase& c : cases) {
        const std::vector<int> placed = Place(c.missing, c.start, c.count);
        EXPECT_EQ(placed, c.expected) << "start " << c.start << ", " << c.count << " photos";
        for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_LE(placed[i], c.missing[i]) << "god " << i;
    }
}

}  // namespace
}  // namespace game

/*
 * Drives a text atlas through scripted and random inserts and look-ups, checking which slot a text
 * gets and where its place lies. The scripted cases run on one tiny page, where filling up and
 * reuse come after a few steps, and compare the atlas with two maps kept beside it. The random run
 * uses larger pages and compares the surviving places pair by pair. Frame numbers are passed in by
 * hand, so idling for many frames needs no rendering and no waiting.
 */
#include "engine/render/TextAtlas.h"

#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// One page of 64x32: a text up to 30 wide takes a slot 32 wide (two to a
// shelf), up to 6 high a shelf 8 high (four shelves to the page).
TextAtlas::Limits SmallPage() {
    TextAtlas::Limits limits;
    limits.pageWidth = 64;
    limits.pageHeight = 32;
    // With a single page the atlas is full after eight small texts, 2 to a shelf times 4 shelves,
    // so the ninth must evict or fail.
    limits.maxPages = 1;
    // Far above the eight small slots the page can hold, so space runs out before the slot count
    // does.
    limits.maxSlots = 64;
    // Counted in bytes of the key: "12345678" is still placed, "123456789" is not.
    limits.keyRoom = 8;
    // A slot last drawn in frame 1 counts as idle from frame 61 on, since 61 - 1 = 60; one drawn
    // in frame 30 is still too fresh at 62.
    limits.idleFrames = 60;
    return limits;
}

// A step inserts a text (or, with `find`, looks one up) in a frame; `expect`
// is "new" (a slot no text held), "none" (not placed), "of:K" (the slot text
// K held, which is then gone), or for a look-up "found" / "missing".
struct Step {
    const char* key;
    // Width and height are not read for a look-up, so those steps pass 0.
    int width;
    int height;
    // Steps of a case run in list order with frames that never go back; a look-up that finds its
    // text also marks it as drawn in this frame.
    std::uint64_t frame;
    const char* expect;
    bool find = false;
};

struct PlacementCase {
    const char* what;
    std::vector<Step> steps;
};

class TextAtlasPlacement : public ::testing::TestWithParam<PlacementCase> {};

// Each case starts with an empty atlas, and a step relies on the slots left by those before it,
// which is why a missing slot ends the case at once.
TEST_P(TextAtlasPlacement, TakesTheSlotItShould) {
    const PlacementCase& c = GetParam();
    TextAtlas atlas(SmallPage());
    std::map<std::string, std::size_t> held;
    // Entries are overwritten but not erased, so a slot that has held a text at some time can no
    // longer pass as "new".
    std::map<std::size_t, std::string> holder;
    for (const Step& step : c.steps) {
        const std::string expect = step.expect;
        const std::string at = std::string(c.what) + ", step " + step.key + " -> " + expect;
        if (step.find) {
            const auto found = atlas.Find(step.key, step.frame);
            EXPECT_EQ(found.has_value(), expect == "found") << at;
            // A text the atlas finds must still be in the slot recorded at its last insert.
            if (found && held.count(step.key) != 0) {
                EXPECT_EQ(*found, held[step.key]) << at;
            }
            continue;
        }
        const auto slot = atlas.Insert(step.key, step.width, step.height, step.frame);
        if (expect == "none") {
            EXPECT_FALSE(slot.has_value()) << at;
            continue;
        }
        ASSERT_TRUE(slot.has_value()) << at;
        if (expect == "new") {
            EXPECT_EQ(holder.count(*slot), 0u) << at << " took the slot of " << holder[*slot];
        } else {
            // Drops the "of:" prefix: "of:b" gives "b", whose recorded slot the new text must have
            // taken.
            const std::string previous = expect.substr(3);
            ASSERT_EQ(held.count(previous), 1u) << at;
            EXPECT_EQ(*slot, held[previous]) << at;
            // Skipped when a text replaces itself, as its key is then rightly still found.
            if (previous != step.key) {
                EXPECT_FALSE(atlas.Find(previous, step.frame).has_value()) << at << ": the text it replaced is gone";
            }
            // Must come before the new entry is written: for "a" replacing "a", erasing afterwards
            // would lose the text just placed.
            held.erase(previous);
        }
        holder[*slot] = step.key;
        held[step.key] = *slot;
        EXPECT_EQ(atlas.PlaceOf(*slot).width, step.width) << at;
        EXPECT_EQ(atlas.PlaceOf(*slot).height, step.height) << at;
        EXPECT_EQ(atlas.Find(step.key, step.frame), slot) << at << ": found again at once";
    }
    // Refused inserts and replaced texts must leave nothing behind in the count.
    EXPECT_EQ(atlas.Size(), held.size()) << c.what;
}

// Where a case expects "of:K" on a full page, K has the oldest frame: with b at 1, c at 2 and the
// rest at 3, i takes b's slot and j then takes c's.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAtlasPlacement,
    ::testing::Values(
        PlacementCase{"texts of one height share a shelf, then cut the next",
                      {{"a", 10, 6, 1, "new"}, {"b", 30, 6, 1, "new"}, {"c", 5, 1, 1, "new"}}},
        PlacementCase{"full: every slot drawn in this frame",
                      {{"a", 10, 6, 1, "new"}, {"b", 10, 6, 1, "new"}, {"c", 10, 6, 1, "new"},
                       {"d", 10, 6, 1, "new"}, {"e", 10, 6, 1, "new"}, {"f", 10, 6, 1, "new"},
                       {"g", 10, 6, 1, "new"}, {"h", 10, 6, 1, "new"}, {"i", 10, 6, 1, "none"}}},
        PlacementCase{"full: the text drawn least lately goes first",
                      {{"a", 10, 6, 3, "new"}, {"b", 10, 6, 1, "new"}, {"c", 10, 6, 2, "new"},
                       {"d", 10, 6, 3, "new"}, {"e", 10, 6, 3, "new"}, {"f", 10, 6, 3, "new"},
                       {"g", 10, 6, 3, "new"}, {"h", 10, 6, 3, "new"}, {"i", 10, 6, 4, "of:b"},
                       {"j", 10, 6, 4, "of:c"}}},
        PlacementCase{"a text found again is kept over one not drawn since",
                      {{"a", 10, 6, 1, "new"}, {"b", 10, 6, 2, "new"}, {"c", 10, 6, 2, "new"},
                       {"d", 10, 6, 2, "new"}, {"e", 10, 6, 2, "new"}, {"f", 10, 6, 2, "new"},
                       {"g", 10, 6, 2, "new"}, {"h", 10, 6, 2, "new"}, {"a", 0, 0, 5, "found", true},
                       {"i", 10, 6, 6, "of:b"}}},
        PlacementCase{"a slot idle long enough is reused before a new one is cut",
                      {{"1", 10, 6, 1, "new"}, {"2", 10, 6, 30, "new"}, {"3", 10, 6, 61, "of:1"},
                       {"4", 10, 6, 62, "new"}, {"1", 0, 0, 62, "missing", true}}},
        PlacementCase{"a counting number keeps to the slots it idles",
                      {{"10", 20, 6, 1, "new"}, {"11", 20, 6, 100, "of:10"}, {"12", 20, 6, 200, "of:11"},
                       {"13", 20, 6, 300, "of:12"}, {"14", 20, 6, 301, "new"}}},
        PlacementCase{"a wide text does not take a narrow one's slot",
                      {{"a", 10, 6, 1, "new"}, {"w", 40, 6, 100, "new"}, {"t", 10, 14, 100, "new"},
                       {"a", 0, 0, 100, "found", true}}},
        PlacementCase{"a text placed again takes a slot anew",
                      {{"a", 10, 6, 1, "new"}, {"a", 12, 6, 2, "of:a"}}},
        PlacementCase{"too wide, too high, empty or too long a key is not placed",
                      {{"a", 63, 6, 1, "none"}, {"b", 10, 15, 1, "none"}, {"c", 0, 6, 1, "none"},
                       {"", 10, 6, 1, "none"}, {"123456789", 10, 6, 1, "none"},
                       {"12345678", 10, 6, 1, "new"}, {"123456789", 0, 0, 1, "missing", true}}}));

// Random texts over many frames: every text held lies within its page with
// its rim, no two overlap, and each is found where it was placed.
TEST(TextAtlas, PlacesNeverOverlapAndStayOnTheirPage) {
    TextAtlas::Limits limits;
    limits.pageWidth = 256;
    limits.pageHeight = 256;
    limits.maxPages = 2;
    limits.maxSlots = 300;
    limits.idleFrames = 5;
    TextAtlas atlas(limits);
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::map<std::string, std::size_t> held;
    for (std::uint64_t frame = 1; frame <= 400; ++frame) {
        for (int text = 0; text < 6; ++text) {
            const std::string key = std::to_string(random() % 2000);
            // Sizes are drawn before the look-up, so the sequence stays the same whether or not
            // the text is found.
            const int width = 1 + static_cast<int>(random() % 200);
            const int height = 1 + static_cast<int>(random() % 100);
            if (atlas.Find(key, frame)) continue;
            // Evicted texts stay in the map with their old slot; they are sorted out after the
            // loop.
            if (const auto slot = atlas.Insert(key, width, height, frame)) held[key] = *slot;
        }
    }
    std::vector<TextAtlas::Place> places;
    for (const auto& [key, slot] : held) {
        // Keeps the texts the atlas still finds in their recorded slot.
        if (const auto found = atlas.Find(key, 401); found && *found == slot) places.push_back(atlas.PlaceOf(slot));
    }
    ASSERT_EQ(places.size(), atlas.Size());
    // Guards against a nearly empty atlas, in which the overlap check would prove little.
    ASSERT_GT(places.size(), 20u);
    EXPECT_LE(atlas.PagesUsed(), limits.maxPages);
    const int rim = TextAtlas::kRim;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TextAtlas::Place& a = places[i];
        EXPECT_GE(a.x - rim, 0);
        EXPECT_GE(a.y - rim, 0);
        EXPECT_LE(a.x + a.width + rim, limits.pageWidth);
        EXPECT_LE(a.y + a.height + rim, limits.pageHeight);
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const TextAtlas::Place& b = places[j];
            // Both rims count, so neighbours need a gap of two rims. With a rim of 1, a text at x
            // 1 and 30 wide reaches 32, and the next may start at 33; touching rims are allowed.
            const bool apart = a.page != b.page || a.x + a.width + rim <= b.x - rim ||
                               b.x + b.width + rim <= a.x - rim || a.y + a.height + rim <= b.y - rim ||
                               b.y + b.height + rim <= a.y - rim;
            EXPECT_TRUE(apart) << "texts " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace
}  // namespace engine::render

/*
 * Exercises AItemBar through a small rewards bar that supplies the counts, the targets and the
 * marker setup. Init takes the data, asks these overrides for the current and maximum counts, sets
 * the fill and places one marker per target along the list rectangle. Markers come from a pool and
 * return to it when a later Init no longer needs them. The fixture sets the rectangle before any
 * Init, since marker positions are computed from it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/shell/windows/layout/AItemBar.h"

namespace game {
namespace {

// One reward marker of a daily-rewards bar.
class RewardMarker : public engine::Object {
public:
    RewardMarker() : engine::Object("RewardMarker") {}
    int target = -1;
    bool reached = false;
};

struct RewardsData {
    int completed = 0;
    int total = 0;
    // No value means that there is no item list at all, while an empty vector is a list without
    // entries. The tests use both.
    std::optional<std::vector<int>> rewardTargets;
};

class RewardsBar final : public AItemBar<RewardMarker, RewardsData, int> {
public:
    float startOffset = 0.0f;
    int barInits = 0;
    int recycled = 0;

protected:
    void InitBar(const RewardsData&) override { ++barInits; }
    void InitItem(RewardMarker& marker, const int& target, int currentCount) override {
        marker.target = target;
        marker.reached = currentCount >= target;
    }
    // Counts the call and does nothing else, so the inactive state that a test checks on removed
    // markers is not set here.
    void RecycleItem(RewardMarker&) override { ++recycled; }
    float GetStartOffset() const override { return startOffset; }
    int GetCurrentCount(const RewardsData& data) const override { return data.completed; }
    int GetMaxCount(const RewardsData& data) const override { return data.total; }
    int GetItemTargetCount(const int& target) const override { return target; }
    std::optional<std::vector<int>> GetBarItems(const RewardsData& data) const override { return data.rewardTargets; }
};

struct ItemBarFixture : ::testing::Test {
    ItemBarFixture() {
        engine.Scenes().Register(0, engine::SceneDefinition{"Game", nullptr, {}});
        engine.Scenes().LoadScene(0);
        bar = &engine.Scenes().ActiveScene()->Create<RewardsBar>();
        // The rectangle runs from x -200 to 200, so a marker at half of the maximum lies at 0.
        bar->SetItemsListRect({-200.0f, 0.0f, 400.0f, 20.0f});
    }

    std::vector<float> MarkerXs() const {
        std::vector<float> xs;
        for (const auto& marker : bar->ShownItems()) xs.push_back(marker->LocalPosition().x);
        return xs;
    }

    engine::Engine engine;
    RewardsBar* bar = nullptr;
};

TEST_F(ItemBarFixture, FillAndMarkersFollowTheData) {
    bar->Init({3, 8, std::vector<int>{2, 4, 8, 6}});

    EXPECT_FLOAT_EQ(bar->BarFillAmount(), 3.0f / 8.0f);
    // A marker lies at left + width * target / maximum: target 2 of 8 gives -200 + 400 * 2 / 8 =
    // -100. The targets are not sorted, and the markers keep the order of the list. Eighths are
    // exact in floating point, so comparing with equality works.
    EXPECT_EQ(MarkerXs(), (std::vector<float>{-100.0f, 0.0f, 200.0f, 100.0f}));
    const auto shown = bar->ShownItems();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(shown[0]->reached);
    EXPECT_FALSE(shown[1]->reached);
    EXPECT_TRUE(shown[3]->ActiveSelf());
    EXPECT_EQ(bar->MadeItemCount(), 4u);  // three made at once, one more on demand
    EXPECT_EQ(bar->barInits, 1);

    // A narrower bar places the markers again.
    bar->SetItemsListRect({0.0f, 0.0f, 80.0f, 20.0f});
    // The same targets on a width of 80 give 80 * 2 / 8 = 20 for the first marker, without another
    // Init.
    EXPECT_EQ(MarkerXs(), (std::vector<float>{20.0f, 40.0f, 80.0f, 60.0f}));
}

TEST_F(ItemBarFixture, ABarWithoutAMaximumIsFullWithEveryMarkerAtTheRightEdge) {
    bar->Init({0, 0, std::vector<int>{1, 5}});
    // With a maximum of 0 the ratio cannot be computed, so the bar counts as complete whatever the
    // targets are.
    EXPECT_FLOAT_EQ(bar->BarFillAmount(), 1.0f);
    EXPECT_EQ(MarkerXs(), (std::vector<float>{200.0f, 200.0f}));
}

TEST_F(ItemBarFixture, ANegativeStartOffsetNeverEmptiesTheBarBelowZero) {
    bar->startOffset = -0.5f;
    // A tenth of the progress together with an offset of minus one half would fall below zero, so
    // the fill has to stop at 0.
    bar->Init({1, 10, std::vector<int>{}});
    EXPECT_FLOAT_EQ(bar->BarFillAmount(), 0.0f);
}

TEST_F(ItemBarFixture, NoItemListRemovesEveryMarkerAndStillDressesTheBar) {
    bar->Init({1, 4, std::vector<int>{1, 2}});
    // A copy of the list is kept because the next Init empties the bar's own, and the removed
    // markers are checked afterwards.
    const auto before = bar->ShownItems();
    bar->Init({1, 4, std::nullopt});

    EXPECT_TRUE(bar->ShownItems().empty());
    EXPECT_EQ(bar->recycled, 2);
    EXPECT_EQ(bar->barInits, 2);
    for (const auto& marker : before) EXPECT_FALSE(marker->ActiveSelf());

    bar->Init({1, 4, std::vector<int>{3}});
    EXPECT_EQ(bar->MadeItemCount(), 3u);  // pooled views are used again
}

}  // namespace
}  // namespace game

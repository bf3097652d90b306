/*
 * Plays the card book's tab through its public calls, with time moving only when a test passes
 * seconds to Update. The fixture hands the tab its settings as callbacks and keeps what it reports
 * in vectors, so a test changes a god's level in the service, starts or skips the path animation,
 * and compares the recorded events in order. Level changes have to come before the animation
 * starts, since the run counts back from the level the god has by then. The level path and the
 * card's frame choice are checked on their own, without the fixture.
 */
#include "gods/ui/CharacterCard.h"
#include "gods/ui/LevelPath.h"
#include "gods/ui/TabWithCharacterCards.h"
#include "tests/gods/GodsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace game::testing {
namespace {

// The card book's content over the gods' fixture: paths of 50 levels,
// milestones at 5 and 20, two polaroids per god at 10 and 20.
class CardBookTest : public GodsTest {
protected:
    void SetUp() override {
        GodsTest::SetUp();
        LoadGods();
        gods->OpenCharacter(0);
        CharacterCardsSettings settings;
        settings.maxLevel = 50;
        settings.unitLevelUps = {5, 20};
        // Three levels against a count of two pictures: a god gets markers at 10 and 20 and none
        // at 45.
        settings.polaroidLevels = {10, 20, 45};
        settings.polaroidCount = [](const std::string&) { return 2; };
        // The callback reads the member when the tab asks, so a test can switch the goddess after
        // Initialize.
        settings.currentGoddess = [this] { return goddess; };
        settings.openGod = [this](int index) { opened.push_back(index); };
        tab.Initialize(*gods, std::move(settings));
        // Connections are the last members declared and so are destroyed first, before the tab and
        // the vectors these callbacks write to.
        connections.push_back(tab.MarkerReached.Subscribe([this](int god, EPathMarkerKind kind, int level) {
            reached.push_back({god, kind, level});
        }));
        connections.push_back(tab.NewGodnessOpened.Subscribe([this](int god) { newGodness.push_back(god); }));
    }
    // Steps the book's time until its cursor stops, recording the levels it shows.
    std::vector<std::string> Run() {
        std::vector<std::string> labels;
        // The cap of 2000 frames, about 33 seconds of book time, keeps an animation that does not
        // stop from hanging the test.
        for (int frame = 0; frame < 2000 && tab.IsAnimating(); ++frame) {
            tab.Update(1.0f / 60.0f);
            // A label held over many frames is stored once, and a level that a frame jumps over
            // does not appear.
            if (labels.empty() || labels.back() != tab.CursorLabel()) labels.push_back(tab.CursorLabel());
        }
        return labels;
    }

    struct Reached {
        int god;
        EPathMarkerKind kind;
        int level;
        bool operator==(const Reached&) const = default;
    };

    TabWithCharacterCards tab;
    int goddess = 0;
    std::vector<int> opened;
    std::vector<Reached> reached;
    std::vector<int> newGodness;
    std::vector<engine::Connection> connections;
};

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(CardBookTest, MarkersSitOnThePathAtTheirLevels) {
    ASSERT_EQ(tab.Cards().size(), 2u);
    for (const CardView& view : tab.Cards()) {
        std::vector<std::pair<EPathMarkerKind, int>> kinds;
        for (const PathMarker& marker : view.markers) {
            kinds.push_back({marker.kind, marker.level});
            const engine::Vec2 expected = view.line.PointAt(static_cast<float>(marker.level) / 50.0f);
            EXPECT_LT(Distance(marker.position, expected), 0.01f) << marker.level;
            // Polaroids are turned by 10 to either side; only the size of the angle is checked.
            EXPECT_EQ(std::abs(marker.angle), marker.kind == EPathMarkerKind::Polaroid ? 10.0f : 0.0f);
        }
        // Only the polaroids the god has pictures of, then every milestone.
        EXPECT_EQ(kinds, (std::vector<std::pair<EPathMarkerKind, int>>{{EPathMarkerKind::Polaroid, 10},
                                                                        {EPathMarkerKind::Polaroid, 20},
                                                                        {EPathMarkerKind::UnitLevelUp, 5},
                                                                        {EPathMarkerKind::UnitLevelUp, 20}}));
    }
    // Each god's path lies in her own section of the page, below her card.
    const CardView& second = tab.Cards()[1];
    EXPECT_EQ(second.top, TabWithCharacterCards::kSectionHeight);
    // Y grows down the page: the path starts below the card's bottom edge and ends before the next
    // section begins.
    EXPECT_GT(second.line.PointAt(0).y, second.top + TabWithCharacterCards::kCardTop + TabWithCharacterCards::kCardHeight);
    EXPECT_LT(second.line.PointAt(1).y, second.top + TabWithCharacterCards::kSectionHeight);
    EXPECT_EQ(tab.ScrollMarkers(), (std::vector<float>{0.0f, TabWithCharacterCards::kSectionHeight}));
}

TEST(LevelPathTest, PointsRunAlongTheSplineByLength) {
    const LevelPath line({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_LT(Distance(line.PointAt(0), {0, 0}), 1e-3f);
    EXPECT_LT(Distance(line.PointAt(1), {100, 100}), 1e-3f);
    EXPECT_LT(Distance(line.PointAt(-3), {0, 0}), 1e-3f) << "clamped";
    EXPECT_LT(Distance(line.PointAt(7), {100, 100}), 1e-3f) << "clamped";
    // Passes through its control points, and halfway along lies near the corner.
    EXPECT_LT(Distance(line.PointAt(0.5f), {100, 0}), 8.0f);
    // The two straight legs measure 200 together, and no curve through the three points can be
    // shorter.
    EXPECT_GE(line.Length(), 200.0f);
    const std::vector<engine::Vec2> half = line.PolylineTo(0.5f);
    EXPECT_LT(Distance(half.back(), line.PointAt(0.5f)), 1e-3f);
    // A path without points gives an empty polyline even at fraction 1.
    EXPECT_TRUE(LevelPath().PolylineTo(1).empty());
}

TEST_F(CardBookTest, TheCursorRunsOverTheGainedLevelsAndPopsTheMarkersItShows) {
    gods->SetLevelForCharacter(0, 20);
    // The argument is the number of levels gained, so the run starts at 20 - 5 = 15.
    tab.ShowPathAnimation(5);
    EXPECT_TRUE(tab.IsAnimating());
    const std::vector<std::string> labels = Run();
    // From the old level, one step per level gained.
    EXPECT_EQ(labels, (std::vector<std::string>{"15", "16", "17", "18", "19", "20"}));
    // At 20 the polaroid pops first, then the milestone.
    EXPECT_EQ(reached, (std::vector<Reached>{{0, EPathMarkerKind::Polaroid, 20}, {0, EPathMarkerKind::UnitLevelUp, 20}}));
    EXPECT_EQ(tab.Notices().size(), 2u);
    EXPECT_FLOAT_EQ(tab.Cards()[0].fill, 20.0f / 50.0f);
    EXPECT_LT(Distance(tab.CursorPosition(), tab.Cards()[0].line.PointAt(0.4f)), 0.01f);
    // Adding one to both sides asks for a scale above zero by more than a float can lose next to
    // one.
    EXPECT_GT(tab.Cards()[0].card.BadgeScale() + 1.0f, 1.0f);
    EXPECT_TRUE(newGodness.empty());
    // The notices rise and go.
    for (int frame = 0; frame < 90; ++frame) tab.Update(1.0f / 60.0f);
    EXPECT_TRUE(tab.Notices().empty());
}

TEST_F(CardBookTest, AGoddessJustOpenedRunsThePreviousPathToItsEndAndIsPresented) {
    gods->SetLevelForCharacter(0, 50);
    gods->OpenCharacter(1);
    goddess = 1;
    // She starts at level 1, so the three gained levels can only be the previous god's: 50 - 3 =
    // 47 is where the run begins.
    ASSERT_EQ(gods->GetCharacterByIndex(1)->level, 1);
    tab.ShowPathAnimation(3);
    const std::vector<std::string> labels = Run();
    // Up the previous path to its end, then the cursor moves to the new goddess.
    EXPECT_EQ(labels, (std::vector<std::string>{"47", "48", "49", "50", "1"}));
    EXPECT_EQ(tab.CursorGod(), 1) << "after the run the cursor stands on the new goddess";
    EXPECT_FLOAT_EQ(tab.Cards()[0].fill, 1.0f);
    EXPECT_FLOAT_EQ(tab.Cards()[1].fill, 1.0f / 50.0f);
    EXPECT_EQ(newGodness, std::vector<int>{1});
}

TEST_F(CardBookTest, APassedLevelThatIsNeverShownIsNotAnnounced) {
    gods->SetLevelForCharacter(0, 20);
    // From level 4 the jump crosses the milestone at 5 and the polaroid at 10, and neither may
    // appear in reached.
    tab.ShowPathAnimation(16);
    // One long frame: the cursor jumps from 4 to 20 and shows only 20.
    tab.Update(100.0f);
    EXPECT_EQ(tab.CursorLabel(), "20");
    EXPECT_EQ(reached, (std::vector<Reached>{{0, EPathMarkerKind::Polaroid, 20}, {0, EPathMarkerKind::UnitLevelUp, 20}}));
}

TEST_F(CardBookTest, WithoutAnimationThePathsFillUpToTheCurrentGoddess) {
    gods->OpenCharacter(1);
    gods->SetLevelForCharacter(1, 25);
    goddess = 1;
    tab.UpdatePathView();
    // Her level was not raised in this test; the path is full because she comes before the current
    // goddess.
    EXPECT_EQ(tab.Cards()[0].fill, 1.0f);
    EXPECT_FLOAT_EQ(tab.Cards()[1].fill, 0.5f);
    EXPECT_EQ(tab.CursorGod(), 1);
    EXPECT_EQ(tab.CursorLabel(), "25");
    tab.ScrollToMarker(tab.CursorGod());
    EXPECT_EQ(tab.ScrollOffset(), TabWithCharacterCards::kSectionHeight) << "the book scrolls to the current goddess";
    // Filling the paths directly raises no marker events, though level 25 lies beyond all four of
    // the second god's markers.
    EXPECT_TRUE(reached.empty());
}

TEST_F(CardBookTest, CardsFollowTheGodsAndTheirButtonsNameTheirGod) {
    // Both references are kept across the changes below, which needs the tab to update its cards
    // in place.
    CharacterCard& first = tab.Cards()[0].card;
    CharacterCard& second = tab.Cards()[1].card;
    EXPECT_FALSE(first.CardIsBlocked());
    EXPECT_TRUE(second.CardIsBlocked());
    // The book decides: an open god's window, or a locked god's preview.
    second.OnButtonClicked();
    first.OnButtonClicked();
    EXPECT_EQ(opened, (std::vector<int>{1, 0}));
    EXPECT_FALSE(first.SkillPointsShown());
    gods->SetSkillPointForCharacter(0, 4);
    EXPECT_TRUE(first.SkillPointsShown());
    EXPECT_EQ(first.SkillPointsText(), "4");
    gods->OpenCharacter(1);
    EXPECT_FALSE(second.CardIsBlocked());
    gods->SetLevelForCharacter(0, 12);
    EXPECT_EQ(first.LevelText(), "12");
}

TEST(CharacterCardTest, TheFrameIsTheLastRowWhoseStartingLevelIsReached) {
    // The second table is out of level order. At 12 both rows are reached and the later one,
    // Silver, wins over Gold; at 4 none is, and the card falls back to Wood.
    const std::pair<std::vector<std::pair<ECardFrameType, int>>, std::vector<std::pair<int, ECardFrameType>>> cases[] = {
        {{{ECardFrameType::Wood, 1}, {ECardFrameType::Silver, 25}, {ECardFrameType::Gold, 60}},
         {{0, ECardFrameType::Wood}, {24, ECardFrameType::Wood}, {25, ECardFrameType::Silver}, {70, ECardFrameType::Gold}}},
        {{{ECardFrameType::Gold, 10}, {ECardFrameType::Silver, 5}},
         {{4, ECardFrameType::Wood}, {7, ECardFrameType::Silver}, {12, ECardFrameType::Silver}}},
    };
    for (const auto& [rows, expectations] : cases) {
        CharacterCard::FrameTable table;
        for (const auto& [frame, level] : rows) table.Add(frame, level);
        CharacterCard card;
        MetaCharacterData god;
        god.id = "Aurora";
        card.Initialize(god, &table, true, false, {}, nullptr);
        for (const auto& [level, frame] : expectations) {
            card.SetFrameSpriteByLevel(level);
            EXPECT_EQ(card.Frame(), frame) << level;
        }
    }
}

}  // namespace
}  // namespace game::testing

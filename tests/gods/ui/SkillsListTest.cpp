/*
 * Checks the list of skill rows against the gods service, and the text helpers the rows print
 * with. The usual path is to set points or buy levels in the service, call Show to read the
 * current god's skills into the list, and then read or tap a row found by its type. A tap either
 * upgrades through the service, asks for a crystal offer that the fixture records in offered, or
 * plays a video through the fake ads. A row is filled when the list is, so points set afterwards
 * reach it with the next Show.
 */
#include "gods/ui/ConnectionContentController.h"
#include "gods/ui/ResetTheProgressOfGod.h"
#include "gods/ui/SkillDisplayText.h"
#include "tests/gods/GodsTestSupport.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The gods' fixture with a skills list over the current god.
class SkillsListTest : public GodsTest {
protected:
    void SetUp() override {
        GodsTest::SetUp();
        resetRow = std::make_shared<ResetTheProgressOfGod>();
        resetRow->Construct(*gods, &ads, &remote, nullptr, nullptr, nullptr);
        LoadGods();
        gods->OpenCharacter(0);
        services.remote = &remote;
        // Records the offer instead of opening a popup, so a test can tell an upgrade paid in
        // points from one that fell back to crystals.
        services.openBuySkill = [this](const SkillViewData& view) { offered.push_back(view.Type); };
        // The list gets a plain pointer; the fixture owns the row, and being declared before the
        // list it is destroyed after it.
        list.Initialize(services, resetRow.get());
    }
    // True asks for a rebuild of the rows; false would only refresh the ones named in the data.
    void Show() { list.Init(gods->GetCurrentSkills(0), true); }
    void SetPoints(int points) { gods->SetSkillPointForCharacter(0, points); }
    void Buy(EMetaSkillType type, int levels) {
        for (int i = 0; i < levels; ++i) {
            // Read anew for each level because the cost changes: Perfection's first level costs 1
            // and its second 2.
            const auto view = gods->GetSkillViewData(type, gods->CurrentCharacterId());
            ASSERT_TRUE(view.has_value());
            // Overwrites the god's points with exactly this level's cost, so a test that needs
            // points afterwards sets them after Buy.
            gods->SetSkillPointForCharacter(gods->CurrentIndex(), view->UpgradeCost);
            // A failed ASSERT leaves only Buy, not the test that called it.
            ASSERT_TRUE(gods->TryUpgradeSkill(type, view->UpgradeCost));
        }
    }

    SkillRowServices services;
    FakeAds ads;
    std::shared_ptr<ResetTheProgressOfGod> resetRow;
    ConnectionContentController list;
    std::vector<EMetaSkillType> offered;
};

using Entry = ConnectionContentController::EntryKind;

TEST_F(SkillsListTest, TheRowsOfEverySkillComeFirstThenTheResetRowAndTheSpacer) {
    Show();
    const std::vector<SkillViewData> views = gods->GetCurrentSkills(0);
    ASSERT_FALSE(views.empty());
    std::vector<Entry> expected(views.size(), Entry::Skill);
    expected.push_back(Entry::ResetRow);
    expected.push_back(Entry::Spacer);
    EXPECT_EQ(list.Entries(), expected);
    for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(list.GetSkillList()[i]->View().Type, views[i].Type);
    ASSERT_EQ(list.ResetRow(), resetRow.get());
    EXPECT_FALSE(resetRow->View().rowVisible) << "the reset offer is off";
    int changes = 0;
    auto counted = list.Changed.Subscribe([&] { ++changes; });
    remote.longs["reset_god_skills"] = 1;
    // Only the purchase follows the switch, with no Show, so the row has to become visible on its
    // own.
    Buy(EMetaSkillType::Influence, 1);
    EXPECT_TRUE(resetRow->View().rowVisible) << "points spent with the offer on";
    EXPECT_GT(changes, 0) << "the list tells its view when the reset row changes";
    Show();
    EXPECT_EQ(list.Entries().back(), Entry::Spacer);
    EXPECT_EQ(list.whiteSpaceHeight, 350.0f);
}

// One row of the list for a skill at a level, with the points and the
// extra-level switch as given.
struct RowCase {
    const char* name;
    EMetaSkillType type;
    int levelsBought;
    int points;
    bool extraLevelForCrystals;
    std::string cost;
    std::string progress;
    bool upgradeShown;
    // No case shows both buttons: the extra-level button takes the upgrade button's place.
    bool extraShown;
    // Points reach the cost (nothing is due at the top).
    bool available;
};

TEST_F(SkillsListTest, RowsShowTheirCostProgressAndButtonAtEachLevel) {
    // With one Perfection level bought the next costs 2, so 2 points just reach it. Three
    // IncomeMultiplier levels use up the ordinary ones, and the remote switch then decides which
    // button stands beside the same MAX and 3/3.
    const RowCase cases[] = {
        {"new skill, points short", EMetaSkillType::Perfection, 0, 0, false, "1", "0/3", true, false, false},
        {"new skill, points enough", EMetaSkillType::Perfection, 0, 5, false, "1", "0/3", true, false, true},
        {"one level up", EMetaSkillType::Perfection, 1, 2, false, "2", "1/3", true, false, true},
        {"top level", EMetaSkillType::Perfection, 3, 0, false, "MAX", "3/3", true, false, true},
        {"ordinary levels done, extra for crystals", EMetaSkillType::IncomeMultiplier, 3, 0, true, "MAX", "3/3", false,
         true, true},
        {"ordinary levels done, extra switched off", EMetaSkillType::IncomeMultiplier, 3, 0, false, "MAX", "3/3", true,
         false, true},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from new gods, so levels bought in the case before don't carry over.
        BuildGods();
        LoadGods();
        gods->OpenCharacter(0);
        // Written in both directions, since the remote values outlive a case.
        remote.longs["add_skill_crystal"] = c.extraLevelForCrystals ? 1 : 0;
        remote.longs["add_skill_price"] = 40;
        list = ConnectionContentController();
        list.Initialize(services, nullptr);
        // Perfection needs Influence first.
        if (c.type == EMetaSkillType::Perfection) Buy(EMetaSkillType::Influence, 1);
        Buy(c.type, c.levelsBought);
        SetPoints(c.points);
        Show();
        const SkillController* row = list.RowOf(c.type);
        ASSERT_NE(row, nullptr);
        const std::string cost = row->Cost();
        // Keeps what follows the last '>' of the markup. Without any '>' rfind gives npos, and
        // adding one wraps to 0, so the whole text stays.
        EXPECT_EQ(cost == "MAX" ? cost : cost.substr(cost.rfind('>') + 1), c.cost);
        EXPECT_EQ(row->Progress(), c.progress);
        EXPECT_EQ(row->UpgradeButtonShown(), c.upgradeShown);
        EXPECT_EQ(row->ExtraLevelButtonShown(), c.extraShown);
        // The red channel stands for the tint: 1 when the level can be paid, 0.5 when dimmed.
        EXPECT_EQ(row->UpgradeButtonColor().r, c.available ? 1.0f : 0.5f);
        if (c.extraShown) {
            EXPECT_EQ(row->ExtraLevelButton().PriceText(), "<sprite name=Crystal><space=19px>40");
            EXPECT_TRUE(row->ExtraLevelButton().Interactable());
            EXPECT_FALSE(row->ExtraLevelCheckboxShown());
        }
    }
}

TEST_F(SkillsListTest, AnUpgradePaysItsPointsAndATopLevelOrShortPointsChargeNothing) {
    SetPoints(10);
    Show();
    SkillController* influence = list.RowOf(EMetaSkillType::Influence);
    ASSERT_NE(influence, nullptr);
    influence->UpgradeButtonClicked();
    EXPECT_EQ(gods->GetCharacterSkillLevel(gods->CurrentCharacterId(), EMetaSkillType::Influence, false), 1);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 9);
    EXPECT_TRUE(offered.empty());

    SetPoints(0);
    Show();
    list.RowOf(EMetaSkillType::Influence)->UpgradeButtonClicked();
    EXPECT_EQ(gods->GetCharacterSkillLevel(gods->CurrentCharacterId(), EMetaSkillType::Influence, false), 1);
    EXPECT_EQ(offered, std::vector<EMetaSkillType>{EMetaSkillType::Influence}) << "the level is offered for crystals";

    Buy(EMetaSkillType::Favor, 2);
    SetPoints(10);
    Show();
    SkillController* favor = list.RowOf(EMetaSkillType::Favor);
    ASSERT_EQ(favor->Cost(), "MAX");
    favor->UpgradeButtonClicked();
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 10) << "a skill at its top costs nothing";
}

TEST_F(SkillsListTest, ARefreshWithoutRebuildLeavesTheRowsOfMissingSkillsAsTheyWere) {
    SetPoints(3);
    Show();
    const std::string favorCost = list.RowOf(EMetaSkillType::Favor)->Cost();
    SetPoints(0);
    std::vector<SkillViewData> views = gods->GetCurrentSkills(0);
    views.erase(std::remove_if(views.begin(), views.end(),
                               [](const SkillViewData& v) { return v.Type == EMetaSkillType::Favor; }),
                views.end());
    const std::size_t rows = list.GetSkillList().size();
    // Favor is absent from the data and the rebuild flag is false, so its row must keep what 3
    // points gave it, while Influence, present in the data, turns unavailable at 0 points.
    list.Init(views, false);
    EXPECT_EQ(list.GetSkillList().size(), rows);
    EXPECT_EQ(list.RowOf(EMetaSkillType::Favor)->View().IsAvailable, true) << "kept from the first data";
    EXPECT_EQ(list.RowOf(EMetaSkillType::Influence)->View().IsAvailable, false);
    EXPECT_EQ(list.RowOf(EMetaSkillType::Favor)->Cost(), favorCost);
}

TEST_F(SkillsListTest, ARebuildReusesThePooledRows) {
    Show();
    const std::size_t pool = list.PoolSize();
    Show();
    Show();
    EXPECT_EQ(list.PoolSize(), pool);
    EXPECT_GE(pool, static_cast<std::size_t>(ConnectionContentController::kRowsMadeInAdvance));
}

// The bonus text's placeholders for a view with the given bonuses.
struct PlaceholderCase {
    const char* text;
    // Without a value the placeholder stays in the text as written.
    std::optional<float> bonus;
    std::optional<float> next;
    float absolute;
    const char* expected;
};

TEST(SkillDisplayTextTest, PlaceholdersTakeTheirValuesAndFormats) {
    // A multiplier of 1.2 reads as +20%, the part above 1. The next total swaps this god's bonus
    // for the next one: 3 / 1.5 * 2 = 4. A bonus of 0 can't be divided out, so the total is just
    // multiplied: 3 * 2 = 6.
    const PlaceholderCase cases[] = {
        {"{bonusPercent}% / {bonusInversePercent}%", 0.25f, std::nullopt, 1, "25% / 75%"},
        {"+{multiplierBonusPercent}%", 1.2f, std::nullopt, 1, "+20%"},
        {"x{multiplierSkillValue}", 2.0f, std::nullopt, 3.0f, "x3"},
        {"x{bonus} > x{nextBonus}", 1.5f, 2.0f, 1, "x1.5 > x2"},
        {"x{nextMultiplierSkillValue}", 1.5f, 2.0f, 3.0f, "x4"},
        {"x{nextMultiplierSkillValue}", 0.0f, 2.0f, 3.0f, "x6"},
        {"{level} -> {nextLevel}", std::nullopt, std::nullopt, 1, "2 -> 3"},
        {"no bonus {bonus}", std::nullopt, std::nullopt, 1, "no bonus {bonus}"},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.text);
        SkillViewData view;
        view.Level = 2;
        view.Bonus = c.bonus;
        view.NextBonus = c.next;
        const float absolute = c.absolute;
        view.AbsoluteSkillValue = [absolute](EMetaSkillType, float, const std::function<float(float, float)>&) {
            return absolute;
        };
        EXPECT_EQ(SkillDisplayText::ReplacePlaceholders(view, c.text), c.expected);
    }
    // An extra level counts on top of the ordinary ones: {level} gives 3 + 1 = 4, while the
    // progress stays at 3/3 and carries a separate +1.
    SkillViewData bought;
    bought.Level = 3;
    bought.MaxLevel = 2;
    bought.IsExtraLevelBought = true;
    EXPECT_EQ(SkillDisplayText::ReplacePlaceholders(bought, "{level}"), "4");
    EXPECT_EQ(SkillDisplayText::CostText(bought), "MAX");
    EXPECT_EQ(SkillDisplayText::ProgressText(bought), "3/3<space=19px><color=#4B8D00>+1");
}

TEST_F(SkillsListTest, AMultiplierSkillShowsTheProductOfEveryGodsBonus) {
    // Perfection's bonus for each god at level 1 is 1.5; both gods together make 2.25.
    gods->OpenCharacter(1);
    for (int god : {0, 1}) {
        // Buy works on the current god, so each god is made current before her levels are bought.
        gods->SetCurrentCharacter(god);
        Buy(EMetaSkillType::Influence, 1);
        Buy(EMetaSkillType::Perfection, 1);
    }
    gods->SetCurrentCharacter(0);
    std::optional<SkillViewData> view = gods->GetSkillViewData(EMetaSkillType::Perfection, gods->CurrentCharacterId());
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(SkillDisplayText::ReplacePlaceholders(*view, "{multiplierSkillValue}"), "2.25");
}

// The extra level offered for a rewarded ad ("add_skill_crystal" 2): the
// button shows the ad icon while a video is loaded and the loading icon
// while none is; a tap plays "BuyExtraSkill_<type>" and only a video that
// paid buys the level. A video closed early buys nothing
// and the button takes taps again.
TEST_F(SkillsListTest, TheExtraLevelForAnAdIsBoughtOnlyByAVideoThatPaid) {
    services.ads = &ads;
    remote.longs["add_skill_crystal"] = MetaGameService::kExtraLevelForAd;
    // The services changed after SetUp, so a new list is initialised with them.
    list = ConnectionContentController();
    list.Initialize(services, nullptr);
    Buy(EMetaSkillType::IncomeMultiplier, 3);
    const std::string id = gods->CurrentCharacterId();

    struct Face {
        const char* name;
        bool loaded;
        bool adIcon;
        bool loadingIcon;
        bool interactable;
    };
    // The loading face comes last and leaves ads.ready false for the tap that follows the loop.
    for (const Face& face : {Face{"loaded", true, true, false, true}, Face{"loading", false, false, true, false}}) {
        SCOPED_TRACE(face.name);
        ads.ready = face.loaded;
        Show();
        const SkillController* row = list.RowOf(EMetaSkillType::IncomeMultiplier);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->ExtraLevelButtonShown());
        EXPECT_FALSE(row->UpgradeButtonShown());
        EXPECT_FALSE(row->ExtraLevelButton().PriceShown());
        EXPECT_EQ(row->ExtraLevelButton().AdvertisingIconShown(), face.adIcon);
        EXPECT_EQ(row->ExtraLevelButton().AdvertisingLoadingIconShown(), face.loadingIcon);
        EXPECT_EQ(row->ExtraLevelButton().Interactable(), face.interactable);
    }

    // Loading: a tap plays nothing.
    list.RowOf(EMetaSkillType::IncomeMultiplier)->ExtraLevelButton().OnBuyButtonClicked();
    EXPECT_TRUE(ads.shown.empty());

    ads.ready = true;
    Show();
    SkillController* row = list.RowOf(EMetaSkillType::IncomeMultiplier);
    row->ExtraLevelButton().OnBuyButtonClicked();
    ASSERT_EQ(ads.shown.size(), 1u);
    EXPECT_EQ(ads.shown.back().placement, "BuyExtraSkill_IncomeMultiplier");
    EXPECT_TRUE(row->AdPlaying());
    EXPECT_FALSE(row->ExtraLevelButton().Interactable()) << "no second video while one plays";
    // The fake holds the video open until Fail or Reward, so this second tap meets one still
    // playing.
    row->ExtraLevelButton().OnBuyButtonClicked();
    EXPECT_EQ(ads.shown.size(), 1u);

    ads.Fail();
    EXPECT_FALSE(gods->IsSkillExtraLevelBought(EMetaSkillType::IncomeMultiplier, id));
    EXPECT_FALSE(row->AdPlaying());
    EXPECT_TRUE(row->ExtraLevelButton().Interactable()) << "the button takes taps again";

    // A failed video must not use up the offer: this tap asks for a second one.
    row->ExtraLevelButton().OnBuyButtonClicked();
    ASSERT_EQ(ads.shown.size(), 2u);
    ads.Reward();
    EXPECT_TRUE(gods->IsSkillExtraLevelBought(EMetaSkillType::IncomeMultiplier, id));
    Show();
    EXPECT_EQ(list.RowOf(EMetaSkillType::IncomeMultiplier)->ExtraLevelButton().PriceText(), "MAX");
}

}  // namespace
}  // namespace game::testing

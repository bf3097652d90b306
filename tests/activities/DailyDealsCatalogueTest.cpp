/*
 * Loads the shipped deals from the source tree and runs the catalogue check on them, first as they
 * are and then with one record spoiled at a time. Loading problems are collected in a report,
 * while the check returns its findings as lines of text. The last test loads from a temporary
 * folder to see the report fail on a missing and on a cut-off file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "activities/dailydeals/DailyDealConfig.h"
#include "app/ShippedAssets.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Fills the caller's catalogue and returns the report; the settings are defaults and are dropped
// afterwards.
app::AssetsLoadReport LoadDeals(const fs::path& assets, DailyDealsCatalogue& catalogue) {
    GameSettings settings;
    app::AssetsLoadReport report;
    app::LoadDailyDealsFile(assets, settings, catalogue, report);
    return report;
}

// The shipped deals pass every check: six slots, each drawable before the
// altar tutorial.
TEST(DailyDealsCatalogueTest, TheShippedDealsAreValid) {
    DailyDealsCatalogue catalogue;
    const app::AssetsLoadReport report = LoadDeals(fs::path(POPPET_SOURCE_DIR) / "assets", catalogue);
    EXPECT_TRUE(report.problems.empty()) << report.FailureLine();
    EXPECT_EQ(catalogue.slots.size(), 6u);
    EXPECT_TRUE(CheckDailyDealsCatalogue(catalogue, 6).empty());
}

// Each bad record is one finished line that names it; the start stops on it.
TEST(DailyDealsCatalogueTest, BadRecordsAreNamed) {
    DailyDealsCatalogue shipped;
    LoadDeals(fs::path(POPPET_SOURCE_DIR) / "assets", shipped);
    struct Case {
        const char* expected;
        std::function<void(DailyDealsCatalogue&)> spoil;
    };
    // Each case pairs a piece of the expected line with the smallest change that brings it about.
    // Slots count from 0, so dropping the last of six leaves slot 5 missing, and taking the last
    // pair from slot 5 leaves it with skill points only.
    const Case cases[] = {
        {"is not within 0-100", [](DailyDealsCatalogue& c) { c.deals[2].priceConfig.discount = 120.0f; }},
        {"the id is used twice", [](DailyDealsCatalogue& c) { c.deals[1].idConfig.id = c.deals[0].idConfig.id; }},
        {"does not exist", [](DailyDealsCatalogue& c) { c.slots[0].dealsConfig.dealChancePairs[0].deal = "gone"; }},
        {"slot 5 is missing", [](DailyDealsCatalogue& c) { c.slots.pop_back(); }},
        {"not a weight", [](DailyDealsCatalogue& c) { c.slots[1].dealsConfig.dealChancePairs[0].chance = -1.0f; }},
        {"needs a deal that is not skill points",
         [](DailyDealsCatalogue& c) { c.slots[5].dealsConfig.dealChancePairs.pop_back(); }},
        {"must be above 0", [](DailyDealsCatalogue& c) {
             // The price mode is switched to a fixed value as well, so that the zero gold price is
             // the one being checked.
             for (DailyDeal& d : c.deals) {
                 if (d.priceConfig.priceType == EDailyDealPriceType::Gold) {
                     d.priceConfig.goldPriceMode = EDailyDealGoldPriceMode::Value;
                     d.priceConfig.goldPrice = engine::LargeNumber();
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Every case spoils its own copy, so no change carries over into the next one.
        DailyDealsCatalogue spoiled = shipped;
        c.spoil(spoiled);
        // One matching line is enough, since a single spoiled record may break several rules.
        bool named = false;
        for (const std::string& problem : CheckDailyDealsCatalogue(spoiled, 6)) {
            named = named || problem.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(named);
    }
}

// A file that is missing or does not parse is a problem of the assets.
TEST(DailyDealsCatalogueTest, AMissingOrBrokenFileStopsTheStart) {
    engine::io::testing::TempFolder folder("poppet-deals-file");
    fs::create_directories(folder.Path() / "config");
    DailyDealsCatalogue catalogue;
    // The config folder exists but is empty, so this is the missing file.
    EXPECT_FALSE(LoadDeals(folder.Path(), catalogue).Ok());
    // The stream is a temporary that closes at the end of the statement, so the unfinished JSON is
    // on disk before the next load reads it.
    std::ofstream(folder.Path() / "config" / "daily_deals.json") << "{\"deals\": [";
    const app::AssetsLoadReport report = LoadDeals(folder.Path(), catalogue);
    ASSERT_FALSE(report.Ok());
    EXPECT_NE(report.FailureLine().find("daily_deals.json"), std::string::npos);
}

}  // namespace
}  // namespace game::testing

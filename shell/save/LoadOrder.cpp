/*
 * Keeps the load order as a constant table with one row per step. LoadSteps hands out the whole
 * table for walking in order, while DescribeLoadStep picks a single row by the step's number. That
 * direct lookup works only because each row sits at its enum value minus one, which a compile-time
 * check enforces. Adding a step therefore means changing the enum, the row at the same place and
 * kLoadStepCount together.
 */
#include "shell/save/LoadOrder.h"

#include "shell/save/SaveFileNames.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

using Kind = ELoadStepKind;
using Section = ESaveSection;

// The kind decides which columns are filled: ReadsOwnFile rows name a file, TakesSection rows name
// a section, Initializes rows have neither. DailyDealsService has both, since its record is also
// copied into the main save.
constexpr std::array<LoadStepInfo, kLoadStepCount> kSteps{{
    {ELoadStep::IAPService, "IAPService", Kind::ReadsOwnFile, kIapFileName, std::nullopt},
    {ELoadStep::GameEventService, "GameEventService", Kind::ReadsOwnFile, kGameEventFileName, std::nullopt},
    {ELoadStep::SettingsService, "SettingsService", Kind::TakesSection, "", Section::SettingsData},
    {ELoadStep::WalletService, "WalletService", Kind::ReadsOwnFile, kWalletFileName, std::nullopt},
    {ELoadStep::SkullsService, "SkullsService", Kind::ReadsOwnFile, kSkullsFileName, std::nullopt},
    {ELoadStep::ProgressManager, "ProgressManager", Kind::TakesSection, "", Section::ProgressData},
    {ELoadStep::TutorialLaunchService, "TutorialLaunchService", Kind::TakesSection, "", Section::TutorialData},
    {ELoadStep::BoosterService, "BoosterService", Kind::ReadsOwnFile, kBoosterFileName, std::nullopt},
    {ELoadStep::MetaGameService, "MetaGameService", Kind::TakesSection, "", Section::MetaGameData},
    {ELoadStep::GridCellService, "GridCellService", Kind::TakesSection, "", Section::GridCellsData},
    {ELoadStep::IAPOfferService, "IAPOfferService", Kind::TakesSection, "", Section::IapOfferSaveData},
    {ELoadStep::PolaroidService, "PolaroidService", Kind::TakesSection, "", Section::PolaroidSavedDataset},
    {ELoadStep::RootController, "RootController", Kind::TakesSection, "", Section::RootData},
    {ELoadStep::PlayerLevelService, "PlayerLevelService", Kind::TakesSection, "", Section::PlayerProgressData},
    {ELoadStep::InterstitialAdsLaunchCondition, "InterstitialAdsLaunchCondition", Kind::ReadsOwnFile,
     kInterstitialFileName, std::nullopt},
    {ELoadStep::BoosterOfferService, "BoosterOfferService", Kind::ReadsOwnFile, kBoosterOfferFileName,
     std::nullopt},
    {ELoadStep::DailyTasksService, "DailyTasksService", Kind::TakesSection, "", Section::DailyTasksServiceData},
    {ELoadStep::RewardedAdsService, "RewardedAdsService", Kind::ReadsOwnFile, kRewardedAdsFileName, std::nullopt},
    {ELoadStep::TableUpgradeService, "TableUpgradeService", Kind::TakesSection, "",
     Section::TableUpgradeServiceData},
    {ELoadStep::OfferManager, "OfferManager", Kind::ReadsOwnFile, kOfferFileName, std::nullopt},
    {ELoadStep::LootService, "LootService", Kind::ReadsOwnFile, kLootFileName, std::nullopt},
    {ELoadStep::EnergyService, "EnergyService", Kind::ReadsOwnFile, kEnergyFileName, std::nullopt},
    {ELoadStep::BottomBarController, "BottomBarController", Kind::Initializes, "", std::nullopt},
    {ELoadStep::SpawnService, "SpawnService", Kind::Initializes, "", std::nullopt},
    {ELoadStep::RitualAltarService, "RitualAltarService", Kind::TakesSection, "", Section::RitualAltarData},
    {ELoadStep::EvilSpiritService, "EvilSpiritService", Kind::TakesSection, "", Section::EvilSpiritData},
    {ELoadStep::FeedbackService, "FeedbackService", Kind::TakesSection, "", Section::FeedbackData},
    {ELoadStep::DailyDealsService, "DailyDealsService", Kind::ReadsOwnFile, kDailyDealsFileName,
     Section::DailyDealsData},
    {ELoadStep::RitualAltarBar, "RitualAltarBar", Kind::Initializes, "", std::nullopt},
}};

// IAPService has number 1, so its index is 0 and it must be the first row. A missing row is caught
// too: it leaves a zero-filled element at the end, whose step 0 wraps to a huge index and matches
// no position.
constexpr bool StepsAreInOrder() {
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (LoadStepIndex(kSteps[i].step) != i) return false;
    }
    return true;
}
// Swapping the SettingsService and WalletService rows, for example, stops the build: position 2
// would hold a step whose index is 3.
static_assert(StepsAreInOrder(), "the step table follows the load order");

}  // namespace

const std::array<LoadStepInfo, kLoadStepCount>& LoadSteps() { return kSteps; }

const LoadStepInfo& DescribeLoadStep(ELoadStep step) {
    const std::size_t index = LoadStepIndex(step);
    // One comparison covers both ends: 30 gives index 29, just past the table, and 0 wraps around
    // to the largest size_t.
    if (index >= kSteps.size()) {
        throw std::out_of_range("Unknown load step " + std::to_string(static_cast<int>(step)));
    }
    // The reference points into a static table, so callers may keep it.
    return kSteps[index];
}

}  // namespace game

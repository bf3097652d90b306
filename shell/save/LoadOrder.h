#pragma once

#include "shell/save/SaveSection.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// The owners of saved state, in the one order in which the save service hands
// them their state at start. The number is the owner's place in that order.
enum class ELoadStep {
    IAPService = 1,
    GameEventService,
    SettingsService,
    WalletService,
    SkullsService,
    ProgressManager,
    TutorialLaunchService,
    BoosterService,
    MetaGameService,
    GridCellService,
    IAPOfferService,
    PolaroidService,
    RootController,
    PlayerLevelService,
    InterstitialAdsLaunchCondition,
    BoosterOfferService,
    DailyTasksService,
    RewardedAdsService,
    TableUpgradeService,
    OfferManager,
    LootService,
    EnergyService,
    BottomBarController,
    SpawnService,
    RitualAltarService,
    EvilSpiritService,
    FeedbackService,
    DailyDealsService,
    RitualAltarBar,
};

inline constexpr std::size_t kLoadStepCount = 29;

// How an owner takes part in the load.
enum class ELoadStepKind {
    ReadsOwnFile,   // keeps a component file and reads it in Load()
    TakesSection,   // is handed its section of the main save in Load(section)
    Initializes,    // only runs Initialize() at its place in the order
};

// What one step of the load is.
struct LoadStepInfo {
    ELoadStep step;
    std::string_view owner;  // the owner's class name
    ELoadStepKind kind;
    // The base name of the owner's component file; empty when it has none.
    std::string_view fileName;
    // The section of the main save the owner is handed, or (for a component
    // owner) into which its record is also copied.
    std::optional<ESaveSection> section;
};

// Every step, in load order.
const std::array<LoadStepInfo, kLoadStepCount>& LoadSteps();

// One step's description.
const LoadStepInfo& DescribeLoadStep(ELoadStep step);

// The step's position in the load order, from 0.
constexpr std::size_t LoadStepIndex(ELoadStep step) { return static_cast<std::size_t>(step) - 1; }

}  // namespace game

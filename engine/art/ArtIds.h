#pragma once

#include <array>
#include <string>
#include <string_view>

// The sprite ids of the generated art. Dolls use the registry's doll ids;
// the rest are named here once so the game and its tests agree on them.
namespace engine::art {

// The number of doll levels the art draws.
inline constexpr int kDollCount = 45;

// "Doll-01" for level 1 (the level shown to the player), "Doll-100" for 100.
std::string DollSpriteId(int shownLevel);

// The box kinds by their member names, each drawn as "Box-" + name.
inline constexpr std::array<std::string_view, 10> kBoxKinds = {
    "Common", "Shop", "Special", "Gift", "BlueOffer", "STARTER_CHEST_OFFER",
    "ENERGY_CHEST", "LOOT_CHEST_OFFER", "ARTIFACT_CHEST_OFFER", "FAST_GROWTH_OFFER"};
std::string BoxSpriteId(std::string_view kind);

// The cell states by member name, drawn as "Cell-" + set + "-" + state
// (the set "Base" is the cells without a god).
inline constexpr std::array<std::string_view, 5> kCellStates = {"None", "Main", "SubSelect", "MainSelect", "Broken"};
std::string CellSpriteId(std::string_view set, std::string_view state);

// The booster kinds by member name, drawn as "Icon-Booster-" + name.
inline constexpr std::array<std::string_view, 22> kBoosterKinds = {
    "Spawn", "Income", "SwipeIncome", "AutoIncome", "IncomeMultiplier", "Box", "GiftBoxChance", "SpawnTimer",
    "SpawnTimerSpeed", "SpawnTap", "SpawnAutoTap", "MetaExperience", "ClickBooster", "PuppetBooster",
    "GoldBooster", "AutoTap", "AutoMerge", "GodExpBooster", "EvilSpiritDamage", "EvilSpiritDamageMultiplier",
    "ADDITIONAL_MAX_PLAYER_ENERGY", "ADDITIONAL_CHARACTER_LEVELS_PERCENTS"};
std::string BoosterSpriteId(std::string_view kind);

// The card frame kinds, drawn as "Frame-" + name.
inline constexpr std::array<std::string_view, 3> kCardFrames = {"Wood", "Silver", "Gold"};

// Icons.
inline constexpr std::string_view kGoldIcon = "Icon-Gold";
inline constexpr std::string_view kCrystalIcon = "Icon-Crystal";
inline constexpr std::string_view kSkullIcon = "Icon-Skull";
inline constexpr std::string_view kEnergyIcon = "Icon-Energy";
inline constexpr std::string_view kLootIcon = "Icon-Loot";
inline constexpr std::string_view kRareLootIcon = "Icon-Loot-Rare";
inline constexpr std::string_view kExperienceIcon = "Icon-XP";
inline constexpr std::string_view kStarIcon = "Icon-Star";
inline constexpr std::string_view kSparkIcon = "Icon-Spark";
inline constexpr std::string_view kCheckIcon = "Icon-Check";
inline constexpr std::string_view kCrossIcon = "Icon-Cross";
inline constexpr std::string_view kCloseIcon = "Icon-Close";
inline constexpr std::string_view kLockIcon = "Icon-Lock";
inline constexpr std::string_view kPlusIcon = "Icon-Plus";
inline constexpr std::string_view kTimerIcon = "Icon-Timer";
inline constexpr std::string_view kAdIcon = "Icon-Ad";
inline constexpr std::string_view kSettingsIcon = "Icon-Settings";
inline constexpr std::string_view kBackIcon = "Icon-Back";
inline constexpr std::string_view kHeartIcon = "Icon-Heart";

// Chrome: sliced panels, buttons, bars and frames, and whole pictures.
inline constexpr std::string_view kPanel = "Panel";
inline constexpr std::string_view kPanelHeader = "Panel-Header";
inline constexpr std::string_view kPanelDark = "Panel-Dark";
inline constexpr std::string_view kSlotFrame = "Frame";
inline constexpr std::array<std::string_view, 7> kButtonColours = {"Green", "Blue", "Orange", "Red",
                                                                    "Purple", "Grey", "Yellow"};
std::string ButtonSpriteId(std::string_view colour);
inline constexpr std::string_view kBarBack = "Bar-Back";
inline constexpr std::string_view kBarFill = "Bar-Fill";
inline constexpr std::string_view kToggleBack = "Toggle-Back";
inline constexpr std::string_view kSliderHandle = "Slider-Handle";
inline constexpr std::string_view kDropdownArrow = "Dropdown-Arrow";
inline constexpr std::string_view kWhite = "White";
inline constexpr std::string_view kBackground = "Background";
inline constexpr std::string_view kShadow = "Shadow";
inline constexpr std::string_view kGlow = "Glow";
inline constexpr std::string_view kRays = "Rays";
inline constexpr std::string_view kMissing = "Missing";
// "Digit-0" .. "Digit-9": the level digits shown inline in texts.
std::string DigitSpriteId(int digit);
// The tiers of the dolls' level badges, ten shown levels each (the last
// takes every level from 40 up); each badge is drawn as "LevelBadge-" + tier.
// A doll's picture carries no level: its digits are drawn on its badge.
inline constexpr std::array<std::string_view, 5> kLevelBadgeTiers = {"Bronze", "Silver", "Gold", "Ruby", "Amethyst"};
// The badge of a shown level (from 1).
std::string LevelBadgeSpriteId(int shownLevel);

// The inline sprite assets of texts: "Default" (index 0 the crystal, then
// gold, skull, energy, experience; named status_icon_gem, status_icon_gold,
// Crystal, Coin, XP, Skull, Energy, Loot), "Digits" (index d the digit d)
// and "Checks" (0 a tick, 1 a cross).
inline constexpr std::string_view kDefaultSpriteAsset = "Default";
inline constexpr std::string_view kDigitsSpriteAsset = "Digits";
inline constexpr std::string_view kChecksSpriteAsset = "Checks";

}  // namespace engine::art

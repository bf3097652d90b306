#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine::art {
class SpriteLibrary;
}

// The sprite ids of the game's general pictures (icons, window chrome,
// digits) and of the inline sprite assets of texts, named here once so the
// game and its tests agree on them. The pictures of dolls, boxes, cells and
// boosters are named beside their art in the folders that own them.
namespace game::art {

// The library that serves these pictures, named beside their ids.
using engine::art::SpriteLibrary;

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
// The doll the loading screen shows (the field's picture of level 7).
inline constexpr std::string_view kLoadingMascot = "Doll-07";
// The picture shown for an id the library does not hold.
inline constexpr std::string_view kMissing = "Missing";
// "Digit-0" .. "Digit-9": the level digits shown inline in texts.
std::string DigitSpriteId(int digit);
// The inline sprite assets of texts: "Default" (index 0 the crystal, then
// gold, skull, energy, experience; named status_icon_gem, status_icon_gold,
// Crystal, Coin, XP, Skull, Energy, Loot), "Digits" (index d the digit d)
// and "Checks" (0 a tick, 1 a cross).
inline constexpr std::string_view kDefaultSpriteAsset = "Default";
inline constexpr std::string_view kDigitsSpriteAsset = "Digits";
inline constexpr std::string_view kChecksSpriteAsset = "Checks";

}  // namespace game::art

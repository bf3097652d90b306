/*
 * Lists the three inline sprite assets of texts, each mapping entry names to sprite ids; it holds
 * names only, and the pictures come from AddIconArt and AddDigitArt.
 */
#include "shell/art/ArtIds.h"
#include "shell/art/ShellArt.h"

namespace game::art {

std::vector<engine::art::ArtAsset> TextSpriteAssets() {
    std::vector<engine::art::ArtAsset> out;
    // Order matters: ArtIds.h gives the crystal index 0, then gold, skull, energy and experience,
    // so new entries belong at the end. Two names may share a sprite, as status_icon_gem and
    // Crystal do.
    out.push_back({std::string(kDefaultSpriteAsset),
                   {{"status_icon_gem", std::string(kCrystalIcon)},
                    {"status_icon_gold", std::string(kGoldIcon)},
                    {"Skull", std::string(kSkullIcon)},
                    {"Energy", std::string(kEnergyIcon)},
                    {"XP", std::string(kExperienceIcon)},
                    {"Crystal", std::string(kCrystalIcon)},
                    {"Coin", std::string(kGoldIcon)},
                    {"Loot", std::string(kLootIcon)},
                    {"Star", std::string(kStarIcon)},
                    {"Heart", std::string(kHeartIcon)},
                    {"Timer", std::string(kTimerIcon)},
                    {"Ad", std::string(kAdIcon)}}});
    engine::art::ArtAsset digits{std::string(kDigitsSpriteAsset), {}};
    for (int d = 0; d <= 9; ++d) digits.entries.emplace_back(std::to_string(d), DigitSpriteId(d));
    out.push_back(std::move(digits));
    out.push_back({std::string(kChecksSpriteAsset), {{"Check", std::string(kCheckIcon)}, {"Cross", std::string(kCrossIcon)}}});
    return out;
}

}  // namespace game::art

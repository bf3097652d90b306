#pragma once

#include <array>
#include <string_view>

namespace game {

// The base names of the save files; each file is the base name plus ".json"
// in the persistent data folder.
inline constexpr std::string_view kMainSaveFileName = "saves";
inline constexpr std::string_view kJsonExtension = ".json";

inline constexpr std::string_view kRewardedAdsFileName = "Rewarded ads data";
inline constexpr std::string_view kLootFileName = "Loot saved data";
inline constexpr std::string_view kOfferFileName = "Offer data";
inline constexpr std::string_view kEnergyFileName = "Energy saved data";
inline constexpr std::string_view kSkullsFileName = "Skulls saved data";
inline constexpr std::string_view kWalletFileName = "Wallet data";
inline constexpr std::string_view kBoosterFileName = "Booster data";
inline constexpr std::string_view kIapFileName = "IAP data";
inline constexpr std::string_view kGameEventFileName = "Game event saved data";
inline constexpr std::string_view kBoosterOfferFileName = "Booster offer saved data";
inline constexpr std::string_view kInterstitialFileName = "Interstitial data";
inline constexpr std::string_view kDailyDealsFileName = "DailyDealsData";

// Every save file, in the order a full reset deletes them.
inline constexpr std::array<std::string_view, 13> kSaveFilesInResetOrder{
    kMainSaveFileName,     kLootFileName,     kOfferFileName,         kEnergyFileName,     kSkullsFileName,
    kWalletFileName,       kBoosterFileName,  kGameEventFileName,     kBoosterOfferFileName, kRewardedAdsFileName,
    kIapFileName,          kInterstitialFileName, kDailyDealsFileName,
};

}  // namespace game

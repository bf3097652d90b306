#include "economy/goods/NeutralGoodsServices.h"

#include "data/remote/packs/GoodRecordReader.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace game {

bool NoGods::TryAddSkillPoints(int number, int characterIndex) {
    engine::log::Warning(engine::text::Format("There are no gods yet: {0} skill points of god {1} are not kept",
                                              number, characterIndex));
    return false;
}

void NoGods::AddLevelForCharacter(int characterIndex, int count) {
    engine::log::Warning(
        engine::text::Format("There are no gods yet: {0} levels of god {1} are not kept", count, characterIndex));
}

void NoGods::OpenCharacter(int characterIndex) {
    engine::log::Warning(engine::text::Format("There are no gods yet: god {0} is not opened", characterIndex));
}

void NoGods::SetLevelForCharacter(int characterIndex, int level) {
    engine::log::Warning(
        engine::text::Format("There are no gods yet: god {0} does not get level {1}", characterIndex, level));
}

std::optional<PaidOfferRemoteData> RemotePackRecords::GetOfferRemoteData(std::string_view packKey) const {
    const std::string text = remote_->GetStringValue(packKey);
    std::optional<PaidOfferRemoteData> record =
        text.empty() ? std::nullopt : GoodRecordReader::ReadPaidOffer(text);
    if (!record) engine::log::Error("There is no pack record under the key \"" + std::string(packKey) + "\"");
    return record;
}

bool RemotePackRecords::IsOfferPurchased(std::string_view packKey) const {
    return std::find(purchased.begin(), purchased.end(), packKey) != purchased.end();
}

void RemotePackRecords::RegisterAcceptedOffers(const std::vector<std::string>& packKeys) {
    for (const std::string& key : packKeys) {
        if (!IsOfferPurchased(key)) purchased.push_back(key);
        engine::log::Info("The pack \"" + key + "\" is bought (kept for this run only)");
    }
}

void InterstitialSwitch::DisableInterstitialsAds() {
    enabled = false;
    engine::log::Info("Interstitial ads are switched off (kept for this run only)");
}

void RewardedAdsSwitch::DisableAds() {
    enabled = false;
    engine::log::Info("Rewarded ads are switched off (kept for this run only)");
}

}  // namespace game

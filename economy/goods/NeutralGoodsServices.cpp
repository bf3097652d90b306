/*
 * Serves pack records from the remote values and keeps purchases and the ad switch in plain
 * members, so both are lost when the objects go.
 */
#include "economy/goods/NeutralGoodsServices.h"

#include "data/remote/packs/GoodRecordReader.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace game {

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
        // A key bought twice is stored once, which keeps the list in order of first purchase, but
        // the line below is logged each time.
        if (!IsOfferPurchased(key)) purchased.push_back(key);
        engine::log::Info("The pack \"" + key + "\" is bought (kept for this run only)");
    }
}

void RewardedAdsSwitch::DisableAds() {
    enabled = false;
    engine::log::Info("Rewarded ads are switched off (kept for this run only)");
}

}  // namespace game

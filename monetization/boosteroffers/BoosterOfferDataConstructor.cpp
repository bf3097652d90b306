/*
 * Turns a row of the booster offers table into the record of a new offer. CreateBoosterOfferData
 * first tries IsBoosterTypeHaveUniqueParameters, which looks the row's type up in a fixed list of
 * durations; only when that finds nothing does the record take the caller's time to accept. Both
 * paths start from NewRecord and differ in offerTime alone.
 */
#include "monetization/boosteroffers/BoosterOfferDataConstructor.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/tables/shop/BoosterOffersDatabase.h"

#include <string_view>
#include <utility>

namespace game {
namespace {

using Key = RemoteConfigConst::Key;

struct UniqueDuration {
    EBoosterType type;
    std::string_view key;
    std::int64_t fallback;
};

constexpr UniqueDuration kDurations[] = {
    {EBoosterType::ClickBooster, Key::ClickBoostTime, 90},  {EBoosterType::PuppetBooster, Key::PuppetBoostTime, 90},
    {EBoosterType::GoldBooster, Key::GoldBoostTime, 60},    {EBoosterType::AutoTap, Key::AutoTapBoostTime, 90},
    {EBoosterType::AutoMerge, Key::AutoMergeBoostTime, 90},
};

// Fields not set here keep their defaults; having no offerTimerData is what makes
// BoosterOffer::Init start a fresh countdown from offerTime.
BoosterOfferData NewRecord(const BoosterOfferVo& row, const std::string& id) {
    BoosterOfferData data;
    data.id = id;
    data.offerId = row.id;
    data.type = row.type;
    return data;
}

}  // namespace

std::optional<BoosterOfferData> BoosterOfferDataConstructor::IsBoosterTypeHaveUniqueParameters(
    const BoosterOfferVo& row, const std::string& id, const IRemoteValues* remote) {
    for (const UniqueDuration& duration : kDurations) {
        if (duration.type != row.type) continue;
        BoosterOfferData data = NewRecord(row, id);
        // The fallback serves only when there is no remote source: a GoldBooster row then gets 60
        // seconds. A remote answer is taken as it comes.
        const std::int64_t seconds = remote != nullptr ? remote->GetLongValue(duration.key) : duration.fallback;
        data.offerTime = static_cast<float>(seconds);
        return data;
    }
    return std::nullopt;
}

BoosterOfferData BoosterOfferDataConstructor::CreateBoosterOfferData(const BoosterOfferVo& row, const std::string& id,
                                                                     const IRemoteValues* remote,
                                                                     float offerAcceptSeconds) {
    if (std::optional<BoosterOfferData> unique = IsBoosterTypeHaveUniqueParameters(row, id, remote)) {
        return std::move(*unique);
    }
    BoosterOfferData data = NewRecord(row, id);
    data.offerTime = offerAcceptSeconds;
    return data;
}

}  // namespace game

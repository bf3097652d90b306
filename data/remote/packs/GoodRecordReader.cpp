/*
 * Turns JSON into goods in two steps: the fields fill a default-constructed record, then Normalize
 * lets the textual name override the kind and logs what it cannot match. A good read alone and one
 * nested in a pack share that second step.
 */
#include "data/remote/packs/GoodRecordReader.h"

#include "engine/json/Text.h"
#include "engine/log/Log.h"

#include <string>

namespace game::GoodRecordReader {
namespace {

// Sets the kind from the name and reports a name or kind that is no kind of good.
void Normalize(Good& good) {
    // An empty name skips the lookup, so goodName stays as the fields left it.
    if (!good.name.empty() && !good.TryNormalizeData()) {
        engine::log::Warning("Unknown good name: \"" + good.name + "\"; the good keeps the kind \"" +
                             std::string(EnumUtils<EGoodName>::NameOf(good.goodName)) + "\"");
    }
    // Runs even after a failed lookup, so one good can log both warnings.
    if (EnumUtils<EGoodName>::NameOf(good.goodName).empty()) {
        engine::log::Warning("The good kind " + std::to_string(static_cast<std::int32_t>(good.goodName)) +
                             " is not a kind of good");
    }
}

}  // namespace

Good ReadGood(const engine::json::Json& json) {
    Good good;
    engine::json::FromJson(json, good);
    Normalize(good);
    return good;
}

std::optional<PaidOfferRemoteData> ReadPaidOffer(std::string_view text) {
    std::string error;
    const std::optional<engine::json::Json> json = engine::json::Parse(text, &error);
    // Valid JSON such as [1] is turned away too.
    if (!json || !json->is_object()) {
        engine::log::Warning("The pack record \"" + std::string(text) + "\" is not a JSON object" +
                             (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    PaidOfferRemoteData offer;
    engine::json::FromJson(*json, offer);
    Normalize(offer.good);
    return offer;
}

}  // namespace game::GoodRecordReader

#pragma once

#include <optional>
#include <string_view>

#include "data/remote/packs/Good.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "engine/json/Json.h"

namespace game {

// Reads the goods written as JSON texts (offer packs, permanent packs,
// deals), normalised as the pack service validates them. Bad input never
// throws: a field of the wrong type keeps its default, a name that names no
// kind of good keeps the kind's default, and each is logged as a warning.
namespace GoodRecordReader {

// A good from its JSON object: the fields by name, then the kind from
// `name` (see Good::TryNormalizeData) when a name is given.
Good ReadGood(const engine::json::Json& json);
// A permanent pack's record from its JSON text, its good normalised; none
// (logged) when the text is not a JSON object.
std::optional<PaidOfferRemoteData> ReadPaidOffer(std::string_view text);

}  // namespace GoodRecordReader
}  // namespace game

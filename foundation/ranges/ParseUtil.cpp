/*
 * Reads numbers from text by trying up to three cultures in turn; the first is one shared setting
 * that SetCurrentCulture replaces for later calls. Parse is TryParse plus a log and a 0 on
 * failure.
 */
#include "foundation/ranges/ParseUtil.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/text/NumberParse.h"

namespace game {
namespace {

engine::text::Culture& CurrentStorage() {
    // Made on first use as a copy, so a later assignment leaves the culture it came from
    // unchanged.
    static engine::text::Culture current = ParseUtil::DefaultCulture();
    return current;
}

}  // namespace

std::optional<double> ParseUtil::TryParse(std::string_view text) {
    using engine::text::Culture;
    // Order matters: a text that several cultures accept may mean a different number in each.
    for (const Culture* culture : {&CurrentCulture(), &Culture::EnUs(), &Culture::Invariant()}) {
        if (auto value = engine::text::ParseDouble(text, *culture, engine::text::NumberStyles::Any)) {
            return value;
        }
    }
    return std::nullopt;
}

double ParseUtil::Parse(std::string_view text) {
    if (auto value = TryParse(text)) return *value;
    engine::log::Error("Can not parse string value: \"" + std::string(text) + "\" to double value!");
    return 0.0;
}

const engine::text::Culture& ParseUtil::CurrentCulture() { return CurrentStorage(); }

void ParseUtil::SetCurrentCulture(const engine::text::Culture& culture) { CurrentStorage() = culture; }

const engine::text::Culture& ParseUtil::DefaultCulture() { return engine::text::Culture::RuRu(); }

}  // namespace game

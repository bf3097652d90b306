/*
 * Supplies the altar's tuning: fixed values for the two order kinds, and remote values with
 * built-in defaults. Integer getters go through RemoteInt, which reads the remote source at each
 * call and fits the result into an int. The level offsets come as JSON text, which Read parses
 * strictly, turning to the fallback text when the first cannot be used. GetOffsetByLevel then
 * searches the pairs in the order in which the text listed them.
 */
#include "gods/altar/RitualAltarSettings.h"

#include "data/remote/RemoteJsonDefaults.h"
#include "data/remote/IRemoteValues.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// The pairs of a text, or none when it is not an object with a non-empty
// "levels" array of objects holding two integers.
std::optional<OrderUnitLevelOffsetData> ParsePairs(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<engine::json::Json> json = engine::json::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    const auto levels = json->find("levels");
    if (levels == json->end() || !levels->is_array() || levels->empty()) return std::nullopt;
    OrderUnitLevelOffsetData data;
    // One bad entry rejects the whole text, so a list is never applied in part.
    for (const engine::json::Json& entry : *levels) {
        if (!entry.is_object()) return std::nullopt;
        const auto level = entry.find("goddessLevel");
        const auto offset = entry.find("offset");
        if (level == entry.end() || offset == entry.end() || !level->is_number_integer() ||
            !offset->is_number_integer()) {
            return std::nullopt;
        }
        // Pairs are kept in text order and not sorted, and GetOffsetByLevel relies on that order.
        data.levels.emplace_back(level->get<int>(), offset->get<int>());
    }
    return data;
}

}  // namespace

int OrderUnitLevelOffsetData::GetOffsetByLevel(int level) const {
    if (levels.empty()) return 0;
    // Searching from the end finds the highest step reached, provided the pairs rise by
    // goddessLevel. With pairs (0, 1), (10, 3) and (20, 5), level 15 gives 3 and level 25 gives 5.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        if (it->goddessLevel <= level) return it->offset;
    }
    return levels.back().offset;
}

OrderUnitLevelOffsetData OrderUnitLevelOffsetData::Read(std::string_view key, const std::string& text,
                                                        std::string_view fallback) {
    if (std::optional<OrderUnitLevelOffsetData> data = ParsePairs(text)) return *data;
    engine::log::Warning("The doll level offsets \"" + text + "\" of the remote key " + std::string(key) +
                         " cannot be read; the built-in offsets apply");
    // If the fallback text cannot be parsed either, the result has no pairs, and each level then
    // gets offset 0.
    return ParsePairs(fallback).value_or(OrderUnitLevelOffsetData{});
}

RitualAltarSettings RitualAltarSettings::Shipped() {
    RitualAltarSettings settings;
    // The values are seconds of income, least loot and most loot, in that order. Settings not
    // named here keep the defaults from the class.
    settings.regilarOrder = Order{60, 1, 2};
    settings.specialOrder = Order{300, 2, 4};
    return settings;
}

int RitualAltarSettings::RemoteInt(const IRemoteValues* remote, std::string_view key, int fallback) {
    // The fallback applies only when there is no remote source at all. With one, its answer for
    // the key is taken as it is, even zero or negative, so callers must handle such values.
    if (remote == nullptr) return fallback;
    const std::int64_t value = remote->GetLongValue(key);
    // Clamping keeps a large 64-bit value from wrapping: 3000000000 becomes 2147483647, not a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

int RitualAltarSettings::DefaultRitualTimeSec(const IRemoteValues* r) const {
    return RemoteInt(r, "default_ritual_time_sec", 300);
}
int RitualAltarSettings::PremiumAltarCostCrystals(const IRemoteValues* r) const {
    return RemoteInt(r, "premium_altar_cost_crystals", 350);
}
int RitualAltarSettings::RegularCostSkulls(const IRemoteValues* r) const {
    return RemoteInt(r, "regular_cost_skulls", 30);
}
int RitualAltarSettings::SpecialCostSkulls(const IRemoteValues* r) const {
    return RemoteInt(r, "special_cost_skulls", 50);
}
int RitualAltarSettings::RegularRewardNumberOfLevels(const IRemoteValues* r) const {
    return RemoteInt(r, "regular_reward_number_of_levels", 2);
}
int RitualAltarSettings::SpecialRewardNumberOfLevels(const IRemoteValues* r) const {
    return RemoteInt(r, "special_reward_number_of_levels", 10);
}
int RitualAltarSettings::SpecialOrderCooldown(const IRemoteValues* r) const {
    // In seconds, so the default is eight hours.
    return RemoteInt(r, "special_order_cooldown", 28800);
}
int RitualAltarSettings::SpecialOrderLifeTime(const IRemoteValues* r) const {
    return RemoteInt(r, "special_order_life_time", 3600);
}

OrderUnitLevelOffsetData RitualAltarSettings::RegularOrderUnitLevels(const IRemoteValues* r) const {
    constexpr std::string_view key = "regular_order_unit_level_offset_grow_levels";
    const std::string_view fallback = RemoteJsonDefaults::RegularOrderConfiguration();
    // Without a remote source the fallback is passed as the text itself, so it parses directly and
    // no warning is logged. The text is parsed again at each call, so keep the result when several
    // lookups are needed.
    return OrderUnitLevelOffsetData::Read(key, r != nullptr ? r->GetStringValue(key) : std::string(fallback),
                                          fallback);
}

OrderUnitLevelOffsetData RitualAltarSettings::SpecialOrderUnitLevels(const IRemoteValues* r) const {
    constexpr std::string_view key = "special_order_unit_level_offset_grow_levels";
    const std::string_view fallback = RemoteJsonDefaults::SpecialOrderConfiguration();
    return OrderUnitLevelOffsetData::Read(key, r != nullptr ? r->GetStringValue(key) : std::string(fallback),
                                          fallback);
}

}  // namespace game

/*
 * Reads a daily-task slot back from the metadata of its game event and turns gold into text and
 * back. The readers that take a pointer accept null and answer with a neutral value. GoldText and
 * ReadGoldText share one format, so they must change together.
 */
#include "activities/dailytasks/DailyTaskSlot.h"

#include "economy/gameevents/BaseGameEvent.h"

#include <array>
#include <charconv>
#include <cmath>

namespace game::daily_task_slot {

std::string GameEventId(std::string_view godId, int slot) {
    std::string id = "dailyTask";
    id += godId;
    id += std::to_string(slot);
    return id;
}

bool IsDelay(const BaseGameEvent* event) { return event != nullptr && event->GetMetaData<bool>(kIsDelay); }

std::optional<Owner> OwnerOf(const BaseGameEvent& event) {
    std::string god;
    std::string slot;
    if (!event.TryGetMetaData(kCharacterId, god) || god.empty()) return std::nullopt;
    if (!event.TryGetMetaData(kIndex, slot)) return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(slot.data(), slot.data() + slot.size(), index);
    // The whole text has to be a number from 0 up: "3" gives slot 3, while "3a", "-1" and an empty
    // text give no owner.
    if (error != std::errc() || end != slot.data() + slot.size() || index < 0) return std::nullopt;
    return Owner{god, index};
}

int TaskVoId(const BaseGameEvent* event) { return event != nullptr ? event->GetMetaData<int>(kTaskVoId) : 0; }
int UnitLevel(const BaseGameEvent* event) { return event != nullptr ? event->GetMetaData<int>(kUnitLevel) : 0; }
int CrystalReward(const BaseGameEvent* event) {
    return event != nullptr ? event->GetMetaData<int>(kCrystalReward) : 0;
}

engine::LargeNumber GoldReward(const BaseGameEvent* event) {
    std::string text;
    if (event == nullptr || !event->TryGetMetaData(kGoldReward, text)) return 0;
    return ReadGoldText(text).value_or(engine::LargeNumber(0));
}

EGameEventSignalType SignalType(const BaseGameEvent* event) {
    return event != nullptr ? event->GetMetaData<EGameEventSignalType>(kSignalType) : EGameEventSignalType::None;
}

std::string GoldText(const engine::LargeNumber& gold) {
    std::array<char, 64> buffer{};
    // An infinite or NaN coefficient is written as 0, since ReadGoldText accepts only finite ones.
    const double coefficient = std::isfinite(gold.Coefficient()) ? gold.Coefficient() : 0.0;
    // The shortest form of a double takes at most 24 characters, so the buffer of 64 is enough and
    // the error code is not looked at.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), coefficient);
    std::string text(buffer.data(), result.ptr);
    text += '/';
    text += std::to_string(gold.Magnitude());
    return text;
}

std::optional<engine::LargeNumber> ReadGoldText(std::string_view text) {
    const std::size_t slash = text.find('/');
    // Text without a slash is not in the form GoldText writes and is left to the general number
    // parser.
    if (slash == std::string_view::npos) return engine::LargeNumber::Parse(text);
    double coefficient = 0.0;
    int magnitude = 0;
    const char* begin = text.data();
    const auto first = std::from_chars(begin, begin + slash, coefficient);
    const auto second = std::from_chars(begin + slash + 1, begin + text.size(), magnitude);
    // Both parts must be read to their last character: "1.25/3" gives coefficient 1.25 and
    // magnitude 3, while "1.25/3x" goes to the general parser as a whole.
    if (first.ec != std::errc() || first.ptr != begin + slash || second.ec != std::errc() ||
        second.ptr != begin + text.size() || !std::isfinite(coefficient)) {
        return engine::LargeNumber::Parse(text);
    }
    return engine::LargeNumber(coefficient, magnitude);
}

}  // namespace game::daily_task_slot

/*
 * Requests a text over the web and reads a UTC moment out of it. The reply goes to Answered, which
 * has the "utc_datetime" part cut out, the date and time found in it and their digits turned into
 * ticks. Only a reply that passes all these steps changes the stored moment.
 */
#include "foundation/time/UTCTime.h"

#include "engine/log/Log.h"
#include "engine/time/Calendar.h"

#include <regex>

namespace game {

namespace {

// The first match of a pattern in a text, or an empty text.
std::string FirstMatch(std::string_view text, const std::regex& pattern) {
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, pattern)) return {};
    return match.str(0);
}

// Checks neither bounds nor characters; the caller passes positions where the patterns have
// already matched digits.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

void UTCTime::GetRealDateTimeFromURL() {
    // Cleared before anything can fail, so a failed fetch leaves it false while currentDateTime_
    // keeps the last good moment.
    isTimeLoaded_ = false;
    if (client_ == nullptr) {
        engine::log::Error("UTCTime has no web client to ask the time");
        return;
    }
    std::weak_ptr<UTCTime*> alive = self_;
    client_->Get(kUrl, [alive](const WebTextResponse& response) {
        if (const std::shared_ptr<UTCTime*> self = alive.lock()) (*self)->Answered(response);
    });
}

void UTCTime::Answered(const WebTextResponse& response) {
    if (response.result != WebTextResponse::Result::Success) {
        engine::log::Info("Error: " + response.error);
        return;
    }
    const std::optional<std::int64_t> moment = ParseDateTime(DatetimeStringFromURL(response.text));
    if (!moment) {
        engine::log::Error("The world-time answer holds no date and time: \"" + response.text + "\"");
        return;
    }
    currentDateTime_ = *moment;
    isTimeLoaded_ = true;
}

std::string UTCTime::DatetimeStringFromURL(std::string_view answer) {
    // The key is part of the match so that another date in the answer is not taken. Exactly three
    // non-word characters, such as ":", must separate it from the date.
    static const std::regex pattern(R"(\w*utc_datetime\W{3}\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2})");
    return FirstMatch(answer, pattern);
}

std::string UTCTime::Date(std::string_view text) {
    static const std::regex pattern(kDateFormat);
    return FirstMatch(text, pattern);
}

std::string UTCTime::Time(std::string_view text) {
    static const std::regex pattern(kTimeFormat);
    return FirstMatch(text, pattern);
}

std::optional<std::int64_t> UTCTime::ParseDateTime(std::string_view text) {
    const std::string date = Date(text);
    const std::string time = Time(text);
    if (date.empty() || time.empty()) return std::nullopt;
    // "yyyy-mm-dd hh:mm:ss"
    const std::string joined = date + " " + time;
    // The positions are fixed: "2024-05-01 12:30:00" has its month at 5, its day at 8 and its hour
    // at 11. The patterns check digits, not ranges, so a month of 13 gets this far.
    engine::CivilTime civil;
    civil.year = Digits(joined, 0, 4);
    civil.month = Digits(joined, 5, 2);
    civil.day = Digits(joined, 8, 2);
    civil.hour = Digits(joined, 11, 2);
    civil.minute = Digits(joined, 14, 2);
    civil.second = Digits(joined, 17, 2);
    return engine::TicksFromCivil(civil);
}

}  // namespace game

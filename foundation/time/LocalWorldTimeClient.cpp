/*
 * Answers time requests in the web service's JSON format from a local clock, calling the handler
 * before Get returns.
 */
#include "foundation/time/LocalWorldTimeClient.h"

#include "engine/time/Calendar.h"
#include "engine/time/Ticks.h"

#include <cstdio>
#include <string_view>

namespace game {

std::string LocalWorldTimeClient::AnswerFor(std::int64_t utcTicks) {
    const engine::CivilTime t = engine::CivilFromTicks(utcTicks);
    const long long micros = static_cast<long long>(t.fraction / 10);
    long long unixSeconds = (utcTicks - engine::UnixEpochTicks) / engine::TicksPerSecond;
    // Division truncates toward zero, so a moment before the epoch with a partial second is moved
    // down: half a second before it gives 0, then -1.
    if ((utcTicks - engine::UnixEpochTicks) % engine::TicksPerSecond < 0) --unixSeconds;
    char text[160];
    std::snprintf(text, sizeof text,
                  "{\"utc_datetime\":\"%04d-%02d-%02dT%02d:%02d:%02d.%06lld+00:00\",\"unixtime\":%lld}", t.year,
                  t.month, t.day, t.hour, t.minute, t.second, micros, unixSeconds);
    return text;
}

void LocalWorldTimeClient::Get(const std::string& url, std::function<void(const WebTextResponse&)> done) {
    if (!done) return;
    WebTextResponse response;
    constexpr std::string_view path = "/api/ip";
    // The size test comes first because the subtraction would wrap around for a URL shorter than
    // the path.
    if (url.size() >= path.size() && std::string_view(url).substr(url.size() - path.size()) == path) {
        response.text = AnswerFor(clock_.UtcNowTicks());
    } else {
        response.result = WebTextResponse::Result::ProtocolError;
        response.error = "HTTP/1.1 404 Not Found";
    }
    done(response);
}

}  // namespace game

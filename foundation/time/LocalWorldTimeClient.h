#pragma once

#include "engine/time/Clock.h"
#include "foundation/time/IWebTextClient.h"

#include <cstdint>
#include <string>

namespace game {

// A stand-in for the public world-time web service, answering from the
// device's UTC clock. A GET of a path ending in "/api/ip" is answered at once
// with the service's JSON text, for example
//
//     {"utc_datetime":"2025-01-01T00:00:00.000000+00:00","unixtime":1735689600}
//
// and any other path with a protocol error.
class LocalWorldTimeClient final : public IWebTextClient {
public:
    explicit LocalWorldTimeClient(const engine::IClock& clock) : clock_(clock) {}

    void Get(const std::string& url, std::function<void(const WebTextResponse&)> done) override;

    // The answer text for a UTC moment.
    static std::string AnswerFor(std::int64_t utcTicks);

private:
    const engine::IClock& clock_;
};

}  // namespace game

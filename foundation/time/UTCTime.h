#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "foundation/time/IWebTextClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A scene component that fetches the current UTC date and time from a
// world-time web service. It is driven by hand; nothing else in the game
// depends on it.
class UTCTime : public engine::Object {
public:
    POPPET_INJECTABLE()

    UTCTime() : engine::Object("UTCTime") {}

    void Construct(IWebTextClient& client) { client_ = &client; }

    // Whether a fetch has brought the time in.
    bool IsTimeLodaed() const { return isTimeLoaded_; }
    // The service's UTC moment in ticks from the last fetch that succeeded.
    std::int64_t CurrentDateTime() const { return currentDateTime_; }

    // Starts a fetch. A failed request is logged and changes nothing else.
    void GetRealDateTimeFromURL();

    // The "utc_datetime" key with the date and time to the second, as it
    // stands in a service answer; empty when the answer holds none.
    static std::string DatetimeStringFromURL(std::string_view answer);
    // The date and time in a text, or none when it holds no valid one.
    static std::optional<std::int64_t> ParseDateTime(std::string_view text);
    // The first "yyyy-mm-dd" in a text, or an empty text.
    static std::string Date(std::string_view text);
    // The first "hh:mm:ss" in a text, or an empty text.
    static std::string Time(std::string_view text);

    static constexpr const char* kUrl = "http://localhost/api/ip";
    static constexpr const char* kTimeFormat = "\\d{2}:\\d{2}:\\d{2}";
    static constexpr const char* kDateFormat = "\\d{4}-\\d{2}-\\d{2}";

private:
    void Answered(const WebTextResponse& response);

    IWebTextClient* client_ = nullptr;
    bool isTimeLoaded_ = false;
    std::int64_t currentDateTime_ = 0;
    // Lets an answer that arrives after this component is gone be dropped.
    std::shared_ptr<UTCTime*> self_ = std::make_shared<UTCTime*>(this);
};

}  // namespace game

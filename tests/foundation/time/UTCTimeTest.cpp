/*
 * Checks how a component fetches UTC time through a web text client, reads the stamp out of the
 * JSON answer and stays unloaded when that fails. One test uses a local client that answers from a
 * manual clock before the request call returns; the others hold the callback back or call the
 * static parsing functions directly.
 */
#include "foundation/time/UTCTime.h"

#include "engine/log/Log.h"
#include "engine/time/Calendar.h"
#include "engine/time/Clock.h"
#include "foundation/time/LocalWorldTimeClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game {
namespace {

// A web client whose answers the test hands over later.
class HeldWebClient final : public IWebTextClient {
public:
    void Get(const std::string& url, std::function<void(const WebTextResponse&)> done) override {
        requested = url;
        pending = std::move(done);
    }
    // The callback is moved out before it runs, so a new Get made from inside it would be kept.
    // With no request held, the call throws std::bad_function_call.
    void Answer(const WebTextResponse& response) { std::exchange(pending, nullptr)(response); }

    std::string requested;
    std::function<void(const WebTextResponse&)> pending;
};

TEST(UTCTime, LocalServiceAnswersWithTheUtcClock) {
    // The last field counts 100 ns ticks, so 5'358'979 is 0.5358979 s. The local answer cuts it to
    // .535897, and the component drops the fraction, keeping 15:09:26.
    engine::ManualClock clock(engine::TicksFromCivil({2026, 3, 14, 15, 9, 26, 5'358'979}).value());
    LocalWorldTimeClient client(clock);
    UTCTime utc;
    utc.Construct(client);

    utc.GetRealDateTimeFromURL();
    EXPECT_TRUE(utc.IsTimeLodaed());
    EXPECT_EQ(utc.CurrentDateTime(), engine::TicksFromCivil({2026, 3, 14, 15, 9, 26}).value());
    EXPECT_EQ(LocalWorldTimeClient::AnswerFor(clock.UtcNowTicks()),
              R"({"utc_datetime":"2026-03-14T15:09:26.535897+00:00","unixtime":1773500966})");
}

TEST(UTCTime, FailedRequestsAreLoggedAndLeaveTheTimeUnloaded) {
    HeldWebClient client;
    UTCTime utc;
    utc.Construct(client);

    // The last two answers arrive but cannot be read: one has a space after the colon, the other
    // month 13. They are logged as Error, failed requests as Info.
    const struct {
        WebTextResponse response;
        engine::log::Level level;
        const char* logged;
    } cases[] = {
        {{WebTextResponse::Result::ConnectionError, "", "Cannot resolve host"}, engine::log::Level::Info,
         "Error: Cannot resolve host"},
        {{WebTextResponse::Result::ProtocolError, "", "HTTP/1.1 500"}, engine::log::Level::Info, "Error: HTTP/1.1 500"},
        {{WebTextResponse::Result::Success, R"({"utc_datetime": "2026-03-14T15:09:26"})", ""},
         engine::log::Level::Error, "holds no date and time"},
        {{WebTextResponse::Result::Success, R"({"utc_datetime":"2026-13-14T15:09:26"})", ""},
         engine::log::Level::Error, "holds no date and time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::log::Capture capture;
        utc.GetRealDateTimeFromURL();
        EXPECT_EQ(client.requested, UTCTime::kUrl);
        client.Answer(c.response);
        EXPECT_FALSE(utc.IsTimeLodaed());
        EXPECT_TRUE(capture.Contains(c.level, c.logged));
    }
}

TEST(UTCTime, AnswerAfterTheComponentIsGoneIsDropped) {
    HeldWebClient client;
    auto utc = std::make_unique<UTCTime>();
    utc->Construct(client);
    utc->GetRealDateTimeFromURL();
    // The client still holds the callback, so the answer below arrives for a destroyed component.
    utc.reset();
    client.Answer({WebTextResponse::Result::Success, R"({"utc_datetime":"2026-03-14T15:09:26"})", ""});
    EXPECT_FALSE(client.pending);
}

TEST(UTCTime, ReadsTheDateAndTimeOutOfTheAnswer) {
    const std::string answer =
        R"({"abbreviation":"UTC","datetime":"2001-02-03T04:05:06+00:00","utc_datetime":"2026-03-14T15:09:26.53+00:00"})";
    // The stamp begins inside the key, without its opening quote, and stops at the seconds. The
    // 2001 value under the plain datetime key must not be picked.
    const std::string stamp = UTCTime::DatetimeStringFromURL(answer);
    EXPECT_EQ(stamp, R"(utc_datetime":"2026-03-14T15:09:26)");
    EXPECT_EQ(UTCTime::Date(stamp), "2026-03-14");
    EXPECT_EQ(UTCTime::Time(stamp), "15:09:26");
    EXPECT_EQ(UTCTime::ParseDateTime(stamp), engine::TicksFromCivil({2026, 3, 14, 15, 9, 26}));
    EXPECT_EQ(UTCTime::DatetimeStringFromURL("{}"), "");
    EXPECT_EQ(UTCTime::ParseDateTime(""), std::nullopt);
}

}  // namespace
}  // namespace game

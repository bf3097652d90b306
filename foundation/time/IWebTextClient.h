#pragma once

#include <functional>
#include <string>

namespace game {

// The answer of a web request that returns text.
struct WebTextResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    Result result = Result::Success;
    // The body of a successful answer.
    std::string text;
    // What went wrong, for a connection or protocol error.
    std::string error;
};

// Sends HTTP GET requests whose answers are text. The answer arrives on the
// main thread, during the call or in a later frame.
class IWebTextClient {
public:
    virtual ~IWebTextClient() = default;

    // Requests `url` and hands the answer to `done`.
    virtual void Get(const std::string& url, std::function<void(const WebTextResponse&)> done) = 0;
};

}  // namespace game
